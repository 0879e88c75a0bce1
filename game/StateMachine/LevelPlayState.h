#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/StateMachine/State.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Prelude.h"
#include "game/StateMachine/LevelFailState.h"
#include "platform/Animation/Animator.h"
#include "platform/UI/Canvas.h"

namespace Korvale::Game {

/// The run, until the level is completed. The success state must follow it in the state list.
class LevelPlayState final : public State {
public:
    /// Carries the surface that takes the steering finger.
    Ref<Canvas> inputCanvas;
    Ref<PlayerRunController> runnerController;
    Ref<LevelFailState> levelFailState;
    Ref<Animator> handAnimator;

private:
    void OnEnter() override;
    void OnExit() override;

    void OnComplete(Sender sender, const LevelCompletedEvent& event);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
