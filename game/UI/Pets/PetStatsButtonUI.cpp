/*
 * Scales its object to 1 on DeployPetEvent and to 0 on UnDeployEvent.
 */
#include "game/UI/Pets/PetStatsButtonUI.h"

#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kScaleDuration = 0.1f;

} // namespace

void PetStatsButtonUI::OnEnabled() {
    _subscriptions.Add<DeployPetEvent>(this, &PetStatsButtonUI::OnDeploy);
    _subscriptions.Add<UnDeployEvent>(this, &PetStatsButtonUI::UnDeploy);
}

void PetStatsButtonUI::OnFirstFrame() {
    // Covers a start without a deployed pet: the button would otherwise keep its scale until an
    // event came.
    if (!PetManager::Instance().chosenPet) OnUnDeploy();
}

void PetStatsButtonUI::ScaleTo(float scale) {
    Tweens::Scale(Object(), scale, kScaleDuration);
}

} // namespace Korvale::Game
