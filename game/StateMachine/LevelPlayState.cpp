/*
 * Opens the play menu and enables input and running on entry, and reverses this on exit. A
 * completion event picks the way out: the next state on success, levelFailState otherwise.
 */
#include "game/StateMachine/LevelPlayState.h"

#include "game/UI/Menus/LevelPlayMenu.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void LevelPlayState::OnEnter() {
    LevelPlayMenu::Open();
    _subscriptions.Add(this, &LevelPlayState::OnComplete);
    inputCanvas->Object().SetActive(true);
    runnerController->SetEnabled(true);
}

void LevelPlayState::OnExit() {
    LevelPlayMenu::Close();
    // Without this, a completion event after the run could cause another transition.
    _subscriptions.Clear();
    inputCanvas->Object().SetActive(false);
    runnerController->SetEnabled(false);
}

void LevelPlayState::OnComplete(Sender, const LevelCompletedEvent& event) {
    if (event.IsSuccess) {
        GetStateMachine().TransitionToNextState();
    } else {
        GetStateMachine().TransitionTo(*levelFailState);
    }
}

} // namespace Korvale::Game
