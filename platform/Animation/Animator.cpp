/*
 * Runs the state machine that chooses which clip plays. Setters only store values or queue
 * triggers; the next update serves the triggers, then tries transitions without one, then the
 * state's own successor, and finally advances the clip. Changes of state go through Enter, which
 * starts the clip and raises the hooks. Listeners run in the middle of this and may fire triggers,
 * change the state or disable the animator, so the code reads its members afresh after raising
 * events.
 */
#include "platform/Animation/Animator.h"

#include <fmt/format.h>

#include "platform/Animation/AnimatorGraph.h"
#include "platform/Data/Assets.h"

namespace Platform {

namespace {

/// Shares of a loop that lie far apart for any few in a row.
float NextStagger() {
    // Stepping by the golden ratio and keeping the fraction gives about 0.618, 0.236, 0.854,
    // 0.472. The sequence is shared by all animators, so several that start together get different
    // points.
    constexpr float kGoldenShare = 0.618034f;
    static float share = 0.0f;
    share = glm::fract(share + kGoldenShare);
    return share;
}

} // namespace

// The graph is shared and only read here, while values and hooks belong to this animator. The name
// must be initialised before the graph, which is loaded by it.
Animator::Animator(std::string_view name)
    : _name(name), _graph(Assets::Load<AnimatorGraph>("animations/" + _name)), _hooks(_graph.states.size()) {
    for (const auto& parameter : _graph.parameters) _values.push_back(parameter.initial);
}

void Animator::SetTrigger(int parameter) {
    const auto index = _graph.FindParameter(parameter);
    if (!index) return;
    // Firing a trigger again before it is served counts once and makes it the newest.
    std::erase(_triggers, *index);
    _triggers.push_back(*index);
}

void Animator::ResetTrigger(int parameter) {
    if (const auto index = _graph.FindParameter(parameter)) std::erase(_triggers, *index);
}

void Animator::SetBool(int parameter, bool value) {
    SetValue(parameter, value ? 1.0 : 0.0);
}

void Animator::SetInt(int parameter, int value) {
    SetValue(parameter, value);
}

void Animator::SetFloat(int parameter, float value) {
    SetValue(parameter, value);
}

bool Animator::GetBool(int parameter) const {
    return Value(parameter) != 0.0;
}

int Animator::GetInt(int parameter) const {
    return ToInt(Value(parameter));
}

float Animator::GetFloat(int parameter) const {
    return static_cast<float>(Value(parameter));
}

void Animator::Play(std::string_view state) {
    const std::size_t index = StateNamed(state);
    // Before the first update no clip is running, so only the starting state changes and its hooks
    // wait for that update. Later the jump happens at once, without a fade.
    if (HasClip()) return Enter(index, 0.0f);
    _state = index;
}

const std::string& Animator::CurrentState() const {
    return _graph.states[_state].name;
}

Event<>& Animator::ClipEvent(std::string_view name) {
    if (std::ranges::none_of(_graph.states, [&](const auto& state) { return state.clip.HasEvent(name); })) {
        throw std::invalid_argument(fmt::format("The animation \"{}\" has no event \"{}\"", _name, name));
    }
    return EventNamed(name);
}

Event<>& Animator::StateEntered(std::string_view state) {
    return _hooks[StateNamed(state)].onEnter;
}

void Animator::OnCreated() {
    // Clips of all states are prepared up front, so a missing object is logged even if its state
    // is never entered.
    for (const auto& state : _graph.states) Prepare(state.clip);
}

void Animator::Update(float delta) {
    if (!HasClip()) Enter(_state, 0.0f);
    if (!_triggers.empty()) ServeTriggers();
    // A transition that fits takes precedence over "next", even when it leaves the current clip
    // playing on.
    if (!Transit(std::nullopt) && IsThrough()) {
        if (const auto next = _graph.states[_state].next) Enter(*next, _graph.states[*next].fade);
    }
    // A listener called above may have disabled this animator or its object.
    if (!IsActiveAndEnabled()) return;

    const AnimatorGraph::State& state = _graph.states[_state];
    // Fades are suppressed until some time has been played, as there is no animated pose to fade
    // from before that.
    _hasPlayed |= delta > 0.0f;
    Advance(delta,
            state.speed * (state.speedParameter ? static_cast<float>(_values[*state.speedParameter]) : 1.0f));
}

void Animator::Enter(std::size_t state, float fade) {
    const bool wasInState = HasClip();
    const std::size_t left = std::exchange(_state, state);
    const AnimatorGraph::State& entered = _graph.states[state];
    Start(entered.clip, _hasPlayed ? fade : 0.0f, entered.isStaggered ? NextStagger() : 0.0f);
    // Uses the indexes kept in locals, since a listener may already have moved on to another
    // state. The first state entered has no predecessor and raises no exit.
    if (wasInState) _hooks[left].onExit();
    _hooks[state].onEnter();
}

void Animator::ServeTriggers() {
    std::vector<std::size_t> waiting;
    // The queue is emptied first, so that listeners can add to it during the loop. Each trigger is
    // tested against the state that the one before it led to. One that fits nothing is kept only
    // while the state can end by itself, as a later state may take it; otherwise it is dropped.
    for (const std::size_t trigger : std::exchange(_triggers, {})) {
        if (!Transit(trigger) && EndsByItself()) waiting.push_back(trigger);
    }
    // A listener may have fired more meanwhile.
    _triggers.insert(_triggers.begin(), waiting.begin(), waiting.end());
}

bool Animator::Transit(std::optional<std::size_t> trigger) {
    const auto holds = [this](const AnimatorGraph::Condition& condition) {
        return condition.compare(_values[condition.parameter], condition.limit);
    };
    for (const AnimatorGraph::Transition& transition : _graph.transitions) {
        if (transition.trigger != trigger || !_graph.Leaves(transition, _state)) continue;
        if ((transition.waitsForEnd && !IsThrough()) || !std::ranges::all_of(transition.conditions, holds))
            continue;
        const AnimatorGraph::State& state = _graph.states[_state];
        // A fitting transition to the current state uses up its trigger but need not restart the
        // clip. Without "restart", a loop or an unfinished clip just plays on, while a finished
        // one starts again.
        const bool playsOn = transition.to == _state && !state.restarts && (state.clip.loops || !IsThrough());
        if (!playsOn) Enter(transition.to, transition.fade);
        return true;
    }
    return false;
}

bool Animator::EndsByItself() const {
    return _graph.states[_state].next ||
           std::ranges::any_of(_graph.transitions, [this](const auto& transition) {
               return transition.waitsForEnd && _graph.Leaves(transition, _state);
           });
}

// Every type is stored as a double, so a bool is 1 or 0 and a getter of another type converts what
// it finds.
void Animator::SetValue(int parameter, double value) {
    if (const auto index = _graph.FindParameter(parameter)) _values[*index] = value;
}

double Animator::Value(int parameter) const {
    const auto index = _graph.FindParameter(parameter);
    return index ? _values[*index] : 0.0;
}

std::size_t Animator::StateNamed(std::string_view state) const {
    const auto index = _graph.FindState(state);
    if (!index)
        throw std::invalid_argument(fmt::format("The animation \"{}\" has no state \"{}\"", _name, state));
    return *index;
}

} // namespace Platform
