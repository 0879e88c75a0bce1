#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// The template of the debug menu.
void BuildDebugMenu(SceneObject& canvas);

} // namespace Content
