#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Core/Event.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A small state machine over keyframed clips, described in data/animations/<name>.json, that poses its
/// object and the objects below it. A parameter that the description does not know is ignored.
class Animator final : public Component {
public:
    explicit Animator(std::string_view name);

    /// The hash by which a parameter or state is addressed (FNV-1a).
    static constexpr int Hash(std::string_view name) {
        std::uint32_t hash = 2166136261U;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
        return static_cast<int>(hash);
    }

    float speed = 1.0f;
    bool useRealTime = false;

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
};

} // namespace Platform
