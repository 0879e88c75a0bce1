#pragma once

#include <vector>

#include "platform/Core/Event.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Tinted.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// Small pictures that burst from within its element's rectangle, and fade or fly to a target. They run on
/// real time and in reference pixels, are clipped by no mask, and vanish when it is disabled.
class ParticleImage final : public Tinted {
public:
    struct Particle {
        Vector2 position;
        float size = 0.0f;
        float degrees = 0.0f;
        Color color;
    };

    /// Drawn square; without one they are plain.
    Sprite sprite;
    /// Each takes one of these, when there are any.
    std::vector<Color> palette;
    int count = 12;
    float size = 40.0f;
    /// About how far the burst throws them.
    float spread = 90.0f;
    /// How far they have fallen by the end, without a target.
    float fall = 0.0f;
    /// The most degrees that one turns.
    float spin = 60.0f;
    /// Seconds that each one lives, and between the first start and the last.
    float lifetime = 0.9f;
    float emitTime = 0.25f;
    /// The element that they fly to.
    Ref<SceneObject> target;
    bool playsOnEnable = false;
    /// Each starts again when it ends, so it never finishes.
    bool loops = false;

    /// Raised for each one that arrives or fades, and after the last of them.
    Event<> onParticleFinished;
    Event<> onFinished;

    /// Adds a burst to those under way. Does nothing unless active and enabled.
    void Play();
    /// Clears them, and raises nothing.
    void Stop();
    bool IsPlaying() const { return !_flights.empty(); }

    /// The ones that can be seen now, in the canvas's space.
    std::vector<Particle> Particles() const;

private:
    struct Flight {
        /// As shares of the element's rectangle.
        Vector2 start;
        Vector2 thrown;
        float scale = 1.0f;
        float turn = 0.0f;
        Color color;
        /// Seconds; negative until it starts.
        float age = 0.0f;
    };

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    Flight Launch(float age) const;

    std::vector<Flight> _flights;
};

} // namespace Platform
