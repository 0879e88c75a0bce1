#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content::Kit {

/// A demo scene with every element and icon of the kit, for judging their look together.
void BuildGallery(Platform::SceneObject& root);

} // namespace Content::Kit
