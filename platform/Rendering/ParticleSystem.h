#pragma once

#include <string_view>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Rendering/Drawn.h"
#include "platform/Rendering/ParticleEffect.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// A particle as it looks at this moment, in world space.
struct ParticleView {
    const ParticleEmitter* emitter;
    Vector3 position;
    Vector3 velocity;
    float size;
    /// In degrees.
    float angle;
    Color color;
};

/// Emits the effect data/effects/<name>.json from its object.
///
/// Particles come into being only when they are asked for, and their flight is a formula of their age, so an
/// effect that nobody draws is no more than a timer.
class ParticleSystem final : public Drawn<ParticleSystem> {
public:
    explicit ParticleSystem(std::string_view effect);

    /// Multiplies the effect's colours.
    Color tint = kWhite;
    bool playWhenEnabled = true;
    /// Destroys its object when the last particle has gone.
    bool destroyWhenDone = false;

    /// From the start. `Stop` lets the living particles run out.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Appends the particles that live now.
    void Collect(std::vector<ParticleView>& views);

private:
    /// `offset` and `velocity` start from `anchor`, where the emitter was. A local particle has all three in
    /// its object's space.
    struct Particle {
        const ParticleEmitter* emitter;
        double birth;
        float life;
        Vector3 anchor;
        Vector3 offset;
        Vector3 velocity;
        float scale;
        float size;
        float angle;
        float spin;
        Color color;
    };

    /// How far one emitter has got in this play.
    struct Progress {
        bool hasBegun = false;
        /// The fraction of a particle that is still to be emitted.
        float owed = 0.0f;
    };

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    void CatchUp(const ParticleEmitter& emitter, Progress& progress);
    Particle& Emit(const ParticleEmitter& emitter, double birth);
    ParticleView ViewOf(const Particle& particle) const;

    const ParticleEffect& _effect;
    std::vector<Particle> _particles;
    std::vector<Progress> _progress;
    /// In scaled time.
    double _startTime = 0.0;
    double _stopTime = 0.0;
    double _endTime = 0.0;
    double _caughtUpTo = 0.0;
    std::optional<Vector3> _lastPosition;
    Vector3 _velocity;
    bool _hasStarted = false;
};

/// An object that plays an effect once and then removes itself.
Template EffectTemplate(std::string_view effect, Color tint = kWhite);

} // namespace Platform
