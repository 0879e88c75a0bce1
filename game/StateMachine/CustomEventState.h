#pragma once

#include "framework/StateMachine/State.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"

namespace Korvale::Game {

/// A screen between the runs whose behaviour is all in its two events.
class CustomEventState : public State {
public:
    Event<> onEnter;
    Event<> onExit;

protected:
    void OnEnter() override { onEnter(); }
    void OnExit() override { onExit(); }
};

} // namespace Korvale::Game
