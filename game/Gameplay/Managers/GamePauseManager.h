#pragma once

#include "framework/StateMachine/State.h"
#include "framework/StateMachine/StateMachine.h"
#include "game/Prelude.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// Stops and restarts scaled time, during the run and on the success screen only.
class GamePauseManager final : public SceneSingleton<GamePauseManager> {
public:
    Ref<StateMachine> stateMachine;
    Ref<State> levelPlayState;
    Ref<State> levelSuccessState;

    void PauseGameInPlay(bool pause);
    /// Whether the time stands because the focus went.
    bool IsPaused() const { return _isPaused; }

private:
    // The screen that asked for a pause may have closed by the time it should end.
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroyed() override { EndOwnPause(); }

    void SetPaused(bool isPaused);
    void EndOwnPause();

    bool _isPaused = false;
};

} // namespace Korvale::Game
