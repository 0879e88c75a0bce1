#pragma once

#include <vector>

#include "platform/Rendering/Gl/DrawContext.h"
#include "platform/Rendering/Gl/QuadStream.h"
#include "platform/Rendering/Gl/ShaderProgram.h"
#include "platform/Rendering/Passes/Card.h"
#include "platform/Rendering/Passes/View.h"
#include "platform/Rendering/WorldText.h"

namespace Platform {

/// Gathers the glyphs of texts in the world, and draws them in one call.
class TextPainter {
public:
    void SetView(const View& view);

    /// `em` is the text's place, with the reach of one em to the right and up.
    void Add(const WorldText& text, Card em, const View& view);
    void Flush(DrawContext& context);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        float edge;
        float sharpness;
    };

    ShaderProgram _program{"WorldText"};
    QuadStream _stream{3, 2, 4, 2};
    std::vector<Vertex> _vertices;
};

} // namespace Platform
