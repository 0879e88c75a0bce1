#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// A runner on a short lane, for trying the drag input by itself: `glimmerlane-dev --scene DragDemo`.
void BuildDragDemoScene(Platform::SceneObject& root);

} // namespace Content
