/*
 * Fills three heart labels from HeartManager and PetManager. They are redrawn on enabling, on the
 * first frame and on a HeartMetaChangedEvent, while a routine refreshes just the waiting hearts
 * once a second. The end of either particle effect emits that event.
 */
#include "game/UI/Pets/HearthMetaUI.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Text/Format.h"
#include "platform/Tween/TweenAnimation.h"

namespace Korvale::Game {

void HearthMetaUI::UpdateUI() {
    const PetManager& pets = PetManager::Instance();
    metaText->SetText(ToText(HeartManager::Instance().CollectedHeartAmount()));
    notCollectedYetText->SetText(ToText(pets.GetTotalCollectedHeart()));
    generationPerHourText->SetText(Format("+ {0}/H", pets.GetTotalProducingPerHour()));
}

void HearthMetaUI::OnParticleFinished() {
    // This component subscribes to the same event, so its own labels are redrawn through
    // OnMetaChange too.
    EventBus<HeartMetaChangedEvent>::Emit(this, {false});
    Object().Get<TweenAnimation>().Restart();
}

void HearthMetaUI::OnEnabled() {
    _subscriptions.Add<HeartMetaChangedEvent>(this, &HearthMetaUI::OnMetaChange);
    for (const auto& hearts : {refundHeartCollectParticle, collectHeartCollectParticle}) {
        hearts->onFinished.Add(this, &HearthMetaUI::OnParticleFinished);
    }
    UpdateUI();
    StartRoutine(CountWaitingHearts());
}

void HearthMetaUI::OnDisabled() {
    StopAllRoutines();
    _subscriptions.Clear();
    for (const auto& hearts : {refundHeartCollectParticle, collectHeartCollectParticle}) {
        // An empty reference is passed over, as there is nothing to detach from.
        if (hearts) hearts->onFinished.Remove(this, &HearthMetaUI::OnParticleFinished);
    }
}

Routine HearthMetaUI::CountWaitingHearts() {
    while (true) {
        // Waits first, since OnEnabled has just filled the label.
        co_await Seconds(1.0f);
        notCollectedYetText->SetText(ToText(PetManager::Instance().GetTotalCollectedHeart()));
    }
}

} // namespace Korvale::Game
