/*
 * Opens the pet camera view on entry and, while enabled, turns a SwitchToPetUpgradeEvent from the
 * bus into toNextState.
 */
#include "game/StateMachine/PetScreenState.h"

#include "game/Events/PetEvents.h"
#include "game/Gameplay/Camera/CameraChange.h"

namespace Korvale::Game {

void PetScreenState::OnEnabled() {
    _subscriptions.Add<SwitchToPetUpgradeEvent>(this, [this] { toNextState(); });
}

void PetScreenState::OnEnter() {
    CameraChange::Instance().OpenPetView();
    onEnter();
}

} // namespace Korvale::Game
