#pragma once

#include <vector>

#include "framework/StateMachine/State.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Shows the success screen until the next level loads.
class LevelSuccessState final : public State {
public:
    std::vector<Ref<SceneObject>> objectsToDisable;

private:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace Korvale::Game
