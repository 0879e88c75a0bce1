#pragma once

#include "platform/Animation/Animated.h"
#include "platform/Animation/AnimationClip.h"

namespace Platform {

/// Plays a single clip when told to, without states.
class ClipPlayer final : public Animated {
public:
    const AnimationClip* clip = nullptr;
    /// Plays when the component is created.
    bool autoPlay = false;

    /// From the start. Without a clip it does nothing.
    void Play();
    /// Leaves the objects as they stand.
    void Stop() { Halt(); }
    bool IsPlaying() const { return HasClip() && (_loops || !IsThrough()); }

    /// Raised when playback passes the event of that name.
    Event<>& ClipEvent(std::string_view name) { return EventNamed(name); }

private:
    void OnCreated() override;
    void Update(float delta) override { Advance(delta, 1.0f); }

    bool _loops = false;
};

} // namespace Platform
