#pragma once

#include "platform/Rendering/Drawn.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer final : public Drawn<MeshRenderer> {
public:
    const Mesh* mesh = nullptr;
    Material material;
};

} // namespace Platform
