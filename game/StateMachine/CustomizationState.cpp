/*
 * Shows the scene and menu while the state is active, and listens for scene events only between
 * entry and exit.
 */
#include "game/StateMachine/CustomizationState.h"

#include "game/UI/Menus/CustomizationMenu.h"

namespace Korvale::Game {

void CustomizationState::OnEnter() {
    _subscriptions.Add(this, &CustomizationState::OnSceneHandled);
    customizationScene->SetActive(true);
    CustomizationMenu::Open();
}

void CustomizationState::OnExit() {
    customizationScene->SetActive(false);
    CustomizationMenu::Close();
    _subscriptions.Clear();
}

void CustomizationState::OnSceneHandled(Sender, const CustomizationSceneHandleEvent& event) {
    // Events with IsOpen true are ignored; only a closing one leads back to levelStartState.
    if (!event.IsOpen) GetStateMachine().TransitionTo(levelStartState);
}

} // namespace Korvale::Game
