#pragma once

#include "game/Prelude.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Plays the audio source on the component's object, if there is one.
inline void PlayOwnSound(const Component& component) {
    if (auto* source = component.Object().Find<AudioSource>()) source->Play();
}

} // namespace Korvale::Game
