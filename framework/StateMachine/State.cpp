#include "framework/StateMachine/State.h"

namespace Korvale::Varnel {

void State::Setup(StateMachine& stateMachine) {
    _stateMachine = stateMachine;
    SetEnabled(false);
}

void State::Enter() {
    SetEnabled(true);
    OnEnter();
}

void State::Exit() {
    SetEnabled(false);
    OnExit();
}

} // namespace Korvale::Varnel
