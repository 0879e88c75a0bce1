/*
 * Small helpers that tie particle effects and sounds together for the other builders.
 */
#include "content/Level/Effects.h"

#include <utility>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Sound.h"

namespace Content {

Template SoundEffect(std::string_view effect, std::string sound, Color tint) {
    // The effect and the sound are prepared once and kept in the lambda, so each object made from
    // the template only uses them.
    return {std::string(effect),
            [particles = EffectTemplate(effect, tint), clip = Sound(std::move(sound))](SceneObject& object) {
                particles.Build(object);
                object.Add<AudioSource>(clip).playWhenEnabled = true;
            }};
}

ParticleSystem& AddIdleEffect(SceneObject& parent, std::string_view effect, Vector3 localPosition) {
    auto& system = parent.AddChild(std::string(effect), localPosition).Add<ParticleSystem>(effect);
    // Without this the effect would start as soon as its object is enabled, and not when a
    // listener plays it.
    system.playWhenEnabled = false;
    return system;
}

// The sound is made when the listener is created, not each time it fires.
Callback<> Playing(std::string sound) {
    return [clip = Sound(std::move(sound))] { Audio::Play(clip); };
}

} // namespace Content
