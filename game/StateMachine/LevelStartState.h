#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/StateMachine/State.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// Shows the start screen and waits for the first tap. The play state must follow it in the state list.
class LevelStartState final : public State {
private:
    void OnEnter() override;
    void OnExit() override;

    void OnTappedToPlay();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
