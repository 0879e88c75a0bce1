#pragma once

#include <vector>

#include "platform/Rendering/Gl/QuadStream.h"
#include "platform/Rendering/Gl/ShaderProgram.h"
#include "platform/Rendering/Gl/SpriteAtlas.h"
#include "platform/Rendering/Passes/Card.h"
#include "platform/Rendering/Passes/View.h"

namespace Platform {

/// Gathers pictures in the world, and draws those that share a texture in one call.
class SpritePainter {
public:
    void SetView(const View& view);

    /// The colour is premultiplied; with less alpha than that, the picture adds light.
    void Add(const Card& card, const SpriteRegion& picture, Color color, DrawStats& stats);
    void Flush(DrawStats& stats);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
    };

    ShaderProgram _program{"WorldSprite"};
    QuadStream _stream{3, 2, 4};
    std::vector<Vertex> _vertices;
    GLuint _texture = 0;
};

} // namespace Platform
