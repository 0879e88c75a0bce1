#pragma once

#include <string_view>

#include "platform/Core/Color.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// Emits the effect data/effects/<name>.json from its object.
class ParticleSystem final : public Component {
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
};

/// An object that plays an effect once and then removes itself.
Template EffectTemplate(std::string_view effect, Color tint = kWhite);

} // namespace Platform
