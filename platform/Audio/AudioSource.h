/*
 * Pairs a sound with a volume on a component, which plays it on request or, if so set, whenever it
 * is enabled.
 */
#pragma once

#include "platform/Audio/Sound.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// An object's sound.
class AudioSource final : public Component {
public:
    explicit AudioSource(Sound sound = {}, float loudness = 1.0f)
        : clip(std::move(sound)), volume(loudness) {}

    Sound clip;
    float volume;
    bool playWhenEnabled = false;

    void Play();

private:
    void OnEnabled() override;
};

} // namespace Platform
