#pragma once

#include <string_view>

#include "platform/Rendering/MeshRenderer.h"

namespace Platform {

/// Adds the model data/models/<name>.json as a child named after the last segment of `name`, and returns
/// that child. Its own shapes are one `MeshRenderer` on it, and each named part is an object below it.
SceneObject& AddModel(SceneObject& parent, std::string_view name);

} // namespace Platform
