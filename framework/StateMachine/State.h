#pragma once

#include "framework/Prelude.h"
#include "framework/StateMachine/StateMachine.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel {

/// One step of a flow. Its component is enabled only while it is the current state.
class State : public Component {
public:
    virtual void Setup(StateMachine& stateMachine);
    void Enter();
    void Exit();

    StateMachine& GetStateMachine() const { return *_stateMachine; }

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

private:
    Ref<StateMachine> _stateMachine;
};

} // namespace Korvale::Varnel
