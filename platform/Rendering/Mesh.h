#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"

namespace Platform {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    float glow = 0.0f;
    float gloss = 0.0f;
};

/// Triangles merged from a model's shapes. Meshes are shared and live as long as the process.
class Mesh {
public:
    /// Three indices a triangle, clockwise as seen from outside.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vector3> Vertices() const { return _positions; }
    const Bounds& GetBounds() const { return _bounds; }

    std::span<const MeshVertex> ShadedVertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Vector3> _positions;
    Bounds _bounds;
};

} // namespace Platform
