#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/Rendering/DrawStats.h"
#include "platform/Rendering/Gl/ShaderProgram.h"
#include "platform/Rendering/Passes/MeshDraw.h"
#include "platform/Rendering/Passes/View.h"

namespace Platform {

/// Draws meshes, as many copies of one in a call as it can.
class MeshPainter {
public:
    void SetView(const View& view);

    /// Sorts the draws so that they batch, nearest batch first, and draws them.
    void DrawInAnyOrder(std::vector<MeshDraw>& draws, DrawStats& stats);
    /// Leaves premultiplied blending on, and culling and the writing of depth off.
    void Draw(std::span<const MeshDraw> draws, DrawStats& stats);

private:
    struct Uploaded {
        Uploaded(const Mesh& mesh, bool isHull);

        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    void Prepare(const MeshDraw& draw) const;
    void DrawBatch(const MeshDraw& draw, std::size_t firstInstance, int count, DrawStats& stats);

    ShaderProgram _solid{"Mesh"};
    ShaderProgram _patterned{"Mesh", "PATTERNED"};
    ShaderProgram _liquid{"Mesh", "LIQUID"};
    ShaderProgram _outline{"Mesh", "OUTLINE"};
    ShaderProgram _blended{"Mesh", "BLENDED"};
    std::unordered_map<const Mesh*, Uploaded> _uploaded;
    /// The same meshes as outlines are drawn from them.
    std::unordered_map<const Mesh*, Uploaded> _hulls;
    std::vector<MeshDraw::Instance> _instances;
    GlBuffer _instanceBuffer;
};

} // namespace Platform
