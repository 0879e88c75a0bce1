/*
 * Describes a state machine as plain data that is filled once by Read and then consulted by
 * animators. What changes during play, such as current values and waiting triggers, is kept in
 * each Animator, in vectors that run parallel to the ones here.
 */
#pragma once

#include <optional>

#include "platform/Animation/AnimationClip.h"
#include "platform/Animation/Animator.h"

namespace Platform {

/// What the animators of one kind share: parameters, states and transitions, which name each other by index.
struct AnimatorGraph {
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float initial = 0.0f;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1.0f;
        // Multiplies the speed by the parameter's current value: a speed of 2 and a value of 0.5
        // play at 1.
        std::optional<std::size_t> speedParameter;
        // Entered once the clip is through, if no transition fits.
        std::optional<std::size_t> next;
        // Seconds to blend into this state, unless a transition gives its own.
        float fade = 0.12f;
        bool isStaggered = false;
        bool restarts = true;
        // Only transitions that name this state in "from" can leave it.
        bool isFinal = false;
    };

    struct Condition {
        std::size_t parameter = 0;
        bool (*compare)(double value, double limit) = nullptr;
        double limit = 0.0;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        // Empty for a transition that is tested in each update.
        std::optional<std::size_t> trigger;
        // All must hold; an empty list always does.
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        float fade = 0.0f;
    };

    std::vector<Parameter> parameters;
    /// At least one; the first is where an animator starts.
    std::vector<State> states;
    std::vector<Transition> transitions;

    void Read(const DataNode& node);
    std::optional<std::size_t> FindParameter(int hash) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    bool Leaves(const Transition& transition, std::size_t state) const;

private:
    void ReadParameter(const std::string& name, const DataNode& node);
    void ReadState(State& state, const DataNode& node) const;
    Transition ReadTransition(const DataNode& node) const;
    void ReadCondition(Transition& transition, const DataNode& node) const;
    std::size_t StateIn(const DataNode& node) const;
    std::size_t ParameterIn(const DataNode& node, const std::string& name) const;
};

} // namespace Platform
