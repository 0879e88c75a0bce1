#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/StateMachine/State.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"

namespace Korvale::Game {

/// Shows the pet room.
class PetScreenState final : public State {
public:
    Event<> onEnter;
    Event<> onExit;
    /// Raised when a pet's tag asks for the info screen.
    Event<> toNextState;

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnEnter() override;
    void OnExit() override { onExit(); }

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
