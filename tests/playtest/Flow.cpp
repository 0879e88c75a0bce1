#include "tests/playtest/Flow.h"

#include <algorithm>
#include <cmath>

#include "framework/StateMachine/State.h"
#include "framework/StateMachine/StateMachine.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/UI/GameInitializeLoader.h"
#include "platform/Engine/Application.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "tests/playtest/GameState.h"

namespace Playtest {
namespace {

/// A height on the screen at which no button lies between the two ends of the longest drag.
constexpr float kDragHeight = 0.42f;
constexpr float kTolerance = 0.05f;
/// Enough to outlast the moment after a portal in which drags are ignored.
constexpr int kMostDrags = 20;
constexpr int kCornerTaps = 5;
constexpr float kCornerInset = 0.02f;

} // namespace

bool IsInState(std::string_view state) {
    if (!GameInitializeLoader::IsLoadBarCompleted() || Scenes::IsLoadPending() || FlowStateName() != state)
        return false;
    // A fresh scene's machine names its first state a frame before it enters it.
    return FindComponent<StateMachine>()->CurrentState()->IsEnabled();
}

void UntilState(Driver& game, std::string_view state, float seconds) {
    game.Until([state] { return IsInState(state); }, fmt::format("the state {}", state), seconds);
}

bool TrySteer(Driver& game, float x) {
    const Ref<PlayerRunController> runner = FindComponent<PlayerRunController>();
    if (!runner) throw Failure("there is no character to steer");
    const float goal = std::clamp(x, runner->platformLimits.x, runner->platformLimits.y);

    const float inches = (goal - runner->Object().Position().x) / runner->inputSensitivity;
    const float share = inches * Screen::DotsPerInch() / Screen::Size().x;
    game.Drag({0.5f - share * 0.5f, kDragHeight}, {0.5f + share * 0.5f, kDragHeight}, Driver::kFrame);
    return runner && std::abs(runner->TargetPosX() - goal) <= kTolerance;
}

void Steer(Driver& game, float x) {
    for (int drag = 0; drag < kMostDrags; ++drag) {
        if (TrySteer(game, x)) return;
    }
    throw Failure(fmt::format("the character does not follow the finger in {}", FlowStateName()));
}

void TapCorner(Driver& game, Corner corner) {
    const Vector2 place{corner == Corner::Debug ? kCornerInset : 1.0f - kCornerInset, kCornerInset};
    for (int tap = 0; tap < kCornerTaps; ++tap) game.Tap(place);
}

} // namespace Playtest
