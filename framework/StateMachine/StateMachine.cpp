#include "framework/StateMachine/StateMachine.h"

#include "framework/Core/Exceptions.h"
#include "framework/StateMachine/State.h"
#include "framework/Utility/CollectionExtensions.h"

namespace Korvale::Varnel {

State* StateMachine::CurrentState() const {
    return Extensions::ContainsIndex(states, _currentStateIndex) ? states[_currentStateIndex].Get() : nullptr;
}

void StateMachine::TransitionAt(int index) {
    if (!Extensions::ContainsIndex(states, index))
        throw VarnelCommonException::FromArgumentOutOfRange("index", index);
    State& next = *states[index];
    State* previous = CurrentState();
    _currentStateIndex = index;
    if (previous) previous->Exit();
    next.Enter();
}

void StateMachine::TransitionTo(Ref<State> state) {
    const int index = Extensions::IndexOf(states, state);
    if (index < 0) throw VarnelCommonException("Given State does not exist in StateMachine!");
    TransitionAt(index);
}

void StateMachine::TransitionToNextState() {
    TransitionAt(Extensions::GetNextIndexCircular(states, _currentStateIndex));
}

void StateMachine::OnCreated() {
    for (const Ref<State>& state : states) state->Setup(*this);
}

void StateMachine::OnEnabled() {
    if (_started) EnterCurrentState();
}

void StateMachine::OnFirstFrame() {
    _started = true;
    EnterCurrentState();
}

void StateMachine::OnDisabled() {
    if (State* current = CurrentState()) current->Exit();
}

void StateMachine::EnterCurrentState() {
    if (State* current = CurrentState()) current->Enter();
}

} // namespace Korvale::Varnel
