/*
 * Adds a fixed number of hearts whatever the reward id, then announces the change.
 */
#include "game/UI/Offers/HeartReward.h"

#include "framework/EventBus/EventBus.h"
#include "game/Core/Adverts.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void HeartReward::OnReward(int /*rewardId*/) {
    _isTaken = true;
    HeartManager::Instance().AddHearts(amount);
    EventBus<HeartMetaChangedEvent>::Emit(this, {false});
    onGranted();
}

void HeartReward::OnFrame() {
    // Checked each frame, so the invitation follows the advert's availability until the hearts are
    // taken.
    invitation->SetActive(!_isTaken && HasRewardedAd());
}

} // namespace Korvale::Game
