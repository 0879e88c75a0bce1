#pragma once

#include <array>

#include "platform/Rendering/Gl/DrawContext.h"
#include "platform/Rendering/Gl/QuadStream.h"
#include "platform/Rendering/Gl/ShaderProgram.h"
#include "platform/UI/ScreenMesh.h"

namespace Platform {

/// The pass that draws every canvas over the world.
class ScreenPainter {
public:
    ScreenPainter();

    /// Whether something opaque fills the whole view, as a page does.
    static bool HidesWorld();

    void Draw(DrawContext& context);

private:
    /// By `Brush`.
    std::array<ShaderProgram, 4> _programs;
    QuadStream _quads;
    ScreenMesh _mesh;
};

} // namespace Platform
