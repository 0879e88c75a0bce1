/*
 * Reads the description of a state machine and answers lookups in it. Names are resolved to
 * indexes while reading, so the order matters: parameters come first, then the names of all
 * states, then their contents, and last the transitions, which refer to both. An unknown name or a
 * malformed condition is reported on the node that contains it. Once read, the graph serves the
 * animator through its lookups and through the rule for which transitions can leave a state.
 */
#include "platform/Animation/AnimatorGraph.h"

#include <array>
#include <sstream>

namespace Platform {

namespace {

using Type = AnimatorParameterType;

constexpr float kLongestFade = 60.0f;
constexpr float kFastestState = 1000.0f;

// Gives each comparison the same plain function type, so that a condition can hold it as a
// pointer.
template <class Comparison>
bool Compare(double value, double limit) {
    return Comparison()(value, limit);
}

struct Operator {
    std::string_view sign;
    bool (*compare)(double, double);
};

constexpr std::array<Operator, 6> kOperators{{{"<", Compare<std::less<>>},
                                              {"<=", Compare<std::less_equal<>>},
                                              {">", Compare<std::greater<>>},
                                              {">=", Compare<std::greater_equal<>>},
                                              {"==", Compare<std::equal_to<>>},
                                              {"!=", Compare<std::not_equal_to<>>}}};

/// The entries of a field that holds a list, a single one, or is left out.
std::vector<DataNode> OneOrMany(const DataNode& node, std::string_view key) {
    const auto field = node.Find(key);
    if (!field) return {};
    return field->IsList() ? field->Items() : std::vector{*field};
}

float ReadFade(const DataNode& node, float fallback) {
    return node.Has("fade") ? node["fade"].InRange(0.0f, kLongestFade) : fallback;
}

// Returns the position of the first match. Positions stay valid while the vectors grow during
// reading, which pointers to the records would not.
template <class Record, class Key, class Field>
std::optional<std::size_t> IndexOf(const std::vector<Record>& records, const Key& key, Field field) {
    const auto found = std::ranges::find(records, key, field);
    if (found == records.end()) return std::nullopt;
    return found - records.begin();
}

} // namespace

void AnimatorGraph::Read(const DataNode& node) {
    node.AllowOnly({"parameters", "states", "transitions"});
    if (const auto list = node.Find("parameters")) {
        for (const auto& [name, parameter] : list->Fields()) ReadParameter(name, parameter);
    }

    const auto described = node["states"].Fields();
    if (described.empty()) node["states"].Fail("expected at least one state");
    // All names are entered before any state is read, so that "next" can point to a state further
    // down.
    for (const auto& [name, state] : described) states.push_back({.name = name});
    for (std::size_t i = 0; i < states.size(); ++i) ReadState(states[i], described[i].second);

    // The animator takes the first transition that fits, so their order in the list is their
    // priority.
    for (const DataNode& item : OneOrMany(node, "transitions")) transitions.push_back(ReadTransition(item));
}

std::optional<std::size_t> AnimatorGraph::FindParameter(int hash) const {
    return IndexOf(parameters, hash, &Parameter::hash);
}

std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

bool AnimatorGraph::Leaves(const Transition& transition, std::size_t state) const {
    // An explicit "from" overrides the rules below: it can leave a final state, and it can lead
    // back to its own state without a trigger.
    if (!transition.from.empty()) return std::ranges::count(transition.from, state) > 0;
    // A condition that goes on holding must not start its state again in every frame.
    return !states[state].isFinal && (transition.trigger || transition.to != state);
}

// The form of the value decides the type. The text "trigger" or "int" names a type that starts at
// 0, the number 1.5 makes a float that starts there, and true makes a bool that starts at 1.
void AnimatorGraph::ReadParameter(const std::string& name, const DataNode& node) {
    Parameter parameter{name, Animator::Hash(name)};
    if (node.IsText()) {
        parameter.type = node.OneOf<Type>(
            "parameter type",
            {{"trigger", Type::Trigger}, {"bool", Type::Bool}, {"int", Type::Int}, {"float", Type::Float}});
    } else if (node.IsNumber()) {
        parameter.initial = node.As<float>();
    } else {
        parameter.type = Type::Bool;
        parameter.initial = node.As<bool>() ? 1.0f : 0.0f;
    }
    parameters.push_back(std::move(parameter));
}

void AnimatorGraph::ReadState(State& state, const DataNode& node) const {
    node.AllowOnly({"tracks", "length", "loop", "events", "speed", "speedParameter", "next", "fade",
                    "stagger", "restart", "final"});
    // The clip's fields sit beside the state's own, so the variant that does not check for foreign
    // fields is used; the list above has covered both.
    state.clip.ReadFields(node);
    if (const auto speed = node.Find("speed")) state.speed = speed->InRange(0.0f, kFastestState);
    if (const auto name = node.Find("speedParameter"))
        state.speedParameter = ParameterIn(*name, name->As<std::string>());
    if (const auto next = node.Find("next")) state.next = StateIn(*next);
    state.fade = ReadFade(node, state.fade);
    // Must follow the reading of the clip: unless told otherwise, a looping state plays on when it
    // is entered again, and others restart.
    state.restarts = node.Get("restart", !state.clip.loops);
    node.Read("stagger", state.isStaggered);
    node.Read("final", state.isFinal);
}

AnimatorGraph::Transition AnimatorGraph::ReadTransition(const DataNode& node) const {
    node.AllowOnly({"from", "to", "when", "atEnd", "fade"});
    Transition transition{.to = StateIn(node["to"])};
    for (const DataNode& state : OneOrMany(node, "from")) transition.from.push_back(StateIn(state));
    for (const DataNode& condition : OneOrMany(node, "when")) ReadCondition(transition, condition);
    node.Read("atEnd", transition.waitsForEnd);
    // A transition without its own fade takes that of the state it leads to, which must therefore
    // have been read already.
    transition.fade = ReadFade(node, states[transition.to].fade);
    // With neither, the transition would fit in every frame.
    if (!node.Has("when") && !transition.waitsForEnd) node.Fail("expected \"when\" or \"atEnd\"");
    return transition;
}

// Accepts a bare trigger ("jump"), a bare value ("grounded", not 0), a negated one ("!grounded",
// equal to 0) or a comparison ("pace > 1.5"). The words must be separated by spaces: "pace>1.5"
// would be taken whole as a name.
void AnimatorGraph::ReadCondition(Transition& transition, const DataNode& node) const {
    std::istringstream words(node.As<std::string>());
    // Keeps the decimal point a dot, whatever the program's locale.
    words.imbue(std::locale::classic());
    std::string name;
    std::string sign;
    words >> name >> sign;
    const bool isNegated = name.starts_with('!');
    const std::size_t parameter = ParameterIn(node, name.substr(isNegated ? 1 : 0));

    if (parameters[parameter].type == Type::Trigger) {
        if (isNegated || !sign.empty() || transition.trigger)
            node.Fail("a transition takes one trigger, by its bare name");
        // The trigger is kept apart from the conditions, because it is matched against the queue
        // and not compared with a value.
        transition.trigger = parameter;
        return;
    }
    // Read as a float and then widened, just like a value given to SetFloat, so that "== 0.1" can
    // match 0.1f. It stays 0 for the bare and negated forms.
    float limit = 0.0f;
    if (sign.empty()) {
        sign = isNegated ? "==" : "!=";
    } else if (isNegated || !(words >> limit) || !words.eof()) {
        // An empty sign matches no operator, so a missing number, or text left after it, ends in
        // the same failure as an unknown sign.
        sign.clear();
    }
    const auto found = std::ranges::find(kOperators, sign, &Operator::sign);
    if (found == kOperators.end()) node.Fail("expected a condition such as \"pace > 1.5\"");
    transition.conditions.push_back({parameter, found->compare, limit});
}

std::size_t AnimatorGraph::StateIn(const DataNode& node) const {
    const auto state = FindState(node.As<std::string>());
    if (!state) node.FailUnknown("state");
    return *state;
}

std::size_t AnimatorGraph::ParameterIn(const DataNode& node, const std::string& name) const {
    // Looks up by hash, as the animator does at run time, so both find the same parameter.
    const auto parameter = FindParameter(Animator::Hash(name));
    if (!parameter) node.Fail("unknown parameter \"" + name + "\"");
    return *parameter;
}

} // namespace Platform
