#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// The loading bar, which outlives its scene and covers the first level until it is ready.
void AddLoadingScreen(SceneObject& root);

} // namespace Content
