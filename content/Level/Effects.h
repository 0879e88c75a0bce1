#pragma once

#include <string>
#include <string_view>

#include "content/Prelude.h"
#include "platform/Core/Callback.h"
#include "platform/Core/Color.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Template.h"

namespace Content {

/// An effect that plays once with a sound, and then removes itself.
Template SoundEffect(std::string_view effect, std::string sound, Color tint = kWhite);

/// A child whose effect waits for `Play`.
ParticleSystem& AddIdleEffect(SceneObject& parent, std::string_view effect, Vector3 localPosition = {});

/// A listener that plays a sound.
Callback<> Playing(std::string sound);

} // namespace Content
