#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel {

/// An ordered list of states, one of them current. It enters the first before its own first frame.
/// Transitions happen within the call, and the new state is current already while the old one is left.
class StateMachine final : public Component {
public:
    std::vector<Ref<State>> states;

    /// Null when there are no states.
    State* CurrentState() const;

    /// Leaves and enters also when the state is current. Both throw `VarnelCommonException`, and change
    /// nothing, for a state that is not in the list.
    void TransitionAt(int index);
    void TransitionTo(Ref<State> state);
    /// After the last comes the first.
    void TransitionToNextState();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void EnterCurrentState();

    int _currentStateIndex = 0;
    bool _started = false;
};

} // namespace Korvale::Varnel
