#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/Rendering/DrawStats.h"
#include "platform/Rendering/Gl/GlObject.h"

namespace Platform {

/// Draws quads that are made afresh each frame: four vertices each, in order around the quad.
class QuadStream {
public:
    /// A vertex is nothing but floats; these are the numbers of them in attribute 0, 1 and so on.
    explicit QuadStream(std::initializer_list<int> attributeSizes);

    /// One draw call with the program, textures and blending that are set; none without vertices.
    template <class Vertex>
    void Draw(const std::vector<Vertex>& vertices, DrawStats& stats) {
        Draw(std::as_bytes(std::span(vertices)), vertices.size() / 4, stats);
    }

private:
    void Draw(std::span<const std::byte> vertices, std::size_t quadCount, DrawStats& stats);
    void ReserveIndices(std::size_t quadCount);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::size_t _indexedQuads = 0;
};

} // namespace Platform
