#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Animation/Animated.h"

namespace Platform {

class Animator;
struct AnimatorGraph;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// Something that an animator does on entering and leaving one of its states.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

/// A small state machine over keyframed clips, described in data/animations/<name>.json, that poses its
/// object and the objects below it. A parameter that the description does not know is ignored;
/// asking for a state or an event that it does not know throws `std::invalid_argument`.
class Animator final : public Animated {
public:
    explicit Animator(std::string_view name);

    /// The hash by which a parameter or state is addressed (FNV-1a).
    static constexpr int Hash(std::string_view name) {
        std::uint32_t hash = 2166136261U;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
        return static_cast<int>(hash);
    }

    void SetTrigger(int parameter);
    void SetTrigger(std::string_view parameter) { SetTrigger(Hash(parameter)); }
    void ResetTrigger(int parameter);
    void SetBool(int parameter, bool value);
    void SetInt(int parameter, int value);
    void SetFloat(int parameter, float value);
    bool GetBool(int parameter) const;
    int GetInt(int parameter) const;
    float GetFloat(int parameter) const;

    /// Jumps to the start of a state.
    void Play(std::string_view state);
    const std::string& CurrentState() const;

    /// Raised when playback passes the event of that name on a clip's timeline.
    Event<>& ClipEvent(std::string_view name);
    /// Raised on entering the state of that name.
    Event<>& StateEntered(std::string_view state);

    template <class Behaviour>
    Behaviour& AddBehaviour(std::string_view state) {
        const auto behaviour = std::make_shared<Behaviour>();
        Hooks& hooks = _hooks[StateNamed(state)];
        hooks.onEnter.Add(
            [this, behaviour] { static_cast<StateBehaviour&>(*behaviour).OnStateEnter(*this); });
        hooks.onExit.Add([this, behaviour] { static_cast<StateBehaviour&>(*behaviour).OnStateExit(*this); });
        return *behaviour;
    }

private:
    struct Hooks {
        Event<> onEnter;
        Event<> onExit;
    };

    void OnCreated() override;
    void Update(float delta) override;

    void Enter(std::size_t state, float fade);
    void ServeTriggers();
    /// Takes the first transition that fits, among those of that trigger or of none. Returns whether one did.
    bool Transit(std::optional<std::size_t> trigger);
    bool EndsByItself() const;
    void SetValue(int parameter, double value);
    double Value(int parameter) const;
    std::size_t StateNamed(std::string_view state) const;

    std::string _name;
    const AnimatorGraph& _graph;
    /// By parameter and by state.
    std::vector<double> _values;
    std::vector<Hooks> _hooks;
    /// Fired and not yet served, the oldest first.
    std::vector<std::size_t> _triggers;
    std::size_t _state = 0;
    bool _hasPlayed = false;
};

} // namespace Platform
