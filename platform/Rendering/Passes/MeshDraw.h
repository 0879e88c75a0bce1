#pragma once

#include "platform/Rendering/Material.h"
#include "platform/Rendering/Mesh.h"

namespace Platform {

/// One mesh to draw in this frame.
struct MeshDraw {
    /// How it is drawn, in the order of drawing. The last two are seen through.
    enum class Kind { Solid, Patterned, Liquid, Outline, Glass, Light };

    /// As the mesh shader reads it.
    struct Instance {
        glm::mat3x4 toWorldRows;
        Color color;
        float glow;
        float flash;
        float cover;
        float outlineWidth;
    };

    MeshDraw(const Mesh& drawn, const Material& shading, const Matrix4& toWorld, float viewDepth);

    /// A rim around the same mesh.
    MeshDraw AsOutline(Color color, float width) const;
    bool IsSeenThrough() const { return kind >= Kind::Glass; }
    /// Whether one draw call can draw both.
    bool BatchesWith(const MeshDraw& other) const;

    const Mesh* mesh;
    const Material* material;
    Instance instance;
    Kind kind;
    float depth;
    bool isMirrored;
};

} // namespace Platform
