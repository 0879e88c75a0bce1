#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// The emblem over the game's name, in the one place where the splash and the loading screen both show it.
SceneObject& AddLogo(SceneObject& screen);

} // namespace Content
