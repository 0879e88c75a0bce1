#pragma once

#include <optional>

#include "platform/Rendering/DrawStats.h"
#include "platform/Rendering/EdgeSmoothing.h"
#include "platform/Rendering/Gl/RenderTarget.h"
#include "platform/Rendering/Gl/ShaderProgram.h"

namespace Platform {

/// What the world is drawn on, with smooth edges.
class WorldCanvas {
public:
    explicit WorldCanvas(EdgeSmoothing smoothing);

    void Begin(glm::ivec2 size);
    /// Call it after the meshes with hard edges and before text, which the filter would blur.
    void SmoothEdges(DrawStats& stats);
    /// Copies the picture into the view, with bars around it, and leaves the window bound.
    void Show(glm::ivec2 viewOrigin);
    /// Leaves the window bound, with nothing but the colour of the bars, and ready for the screens.
    static void ShowNothing(glm::ivec2 viewOrigin, glm::ivec2 viewSize);

private:
    int _samples;
    std::optional<RenderTarget> _drawn;
    std::optional<RenderTarget> _smoothed;
    ShaderProgram _filter{"Smooth"};
    GlVertexArray _noVertices;
};

} // namespace Platform
