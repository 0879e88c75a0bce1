#pragma once

#include "framework/StateMachine/State.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// Shows the fail screen until the level restarts.
class LevelFailState final : public State {
private:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace Korvale::Game
