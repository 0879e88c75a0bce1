#pragma once

#include "platform/Rendering/Gl/DrawContext.h"
#include "platform/Rendering/Passes/SpritePainter.h"

namespace Platform {

/// Fills whatever the solid meshes have left open with the sky, its stars, the sun and the clouds.
class SkyPainter {
public:
    void Draw(const View& view, SpritePainter& sprites, DrawContext& context);

private:
    void DrawGradient(const View& view, DrawStats& stats);

    ShaderProgram _program{"Sky"};
    QuadStream _stream{2, 3};
};

} // namespace Platform
