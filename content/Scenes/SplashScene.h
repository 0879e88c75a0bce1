#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// The game's logo on a night sky.
void BuildSplashScene(Platform::SceneObject& root);

} // namespace Content
