#pragma once

#include "game/Gameplay/Camera/CameraChange.h"
#include "game/StateMachine/CustomEventState.h"

namespace Korvale::Game {

/// A screen between the runs that is seen through the start camera.
class MainState final : public CustomEventState {
private:
    void OnEnter() override {
        CameraChange::Instance().OpenStartCamera();
        CustomEventState::OnEnter();
    }
};

} // namespace Korvale::Game
