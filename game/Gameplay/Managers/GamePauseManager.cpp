#include "game/Gameplay/Managers/GamePauseManager.h"

#include "platform/Time/Time.h"

namespace Korvale::Game {

void GamePauseManager::PauseGameInPlay(bool pause) {
    const State* current = stateMachine->CurrentState();
    if (current == levelPlayState.Get() || current == levelSuccessState.Get()) SetPaused(pause);
}

void GamePauseManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) EndOwnPause();
}

void GamePauseManager::SetPaused(bool isPaused) {
    // A developer menu has stopped the time, and a change of focus must not restart it behind that menu.
    if (!_isPaused && Time::Scale() == 0.0f) return;
    _isPaused = isPaused;
    Time::SetScale(isPaused ? 0.0f : 1.0f);
}

void GamePauseManager::EndOwnPause() {
    if (_isPaused) SetPaused(false);
}

} // namespace Korvale::Game
