/*
 * Takes over the vertices and indices, and derives the bare positions and the box around them in
 * one pass.
 */
#include "platform/Rendering/Mesh.h"

namespace Platform {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // Starts at a real vertex, so that the box does not reach to the origin for a mesh that lies
    // away from it.
    if (!_vertices.empty()) _bounds = {_vertices[0].position, _vertices[0].position};
    _positions.reserve(_vertices.size());
    for (const MeshVertex& vertex : _vertices) {
        _positions.push_back(vertex.position);
        _bounds = {glm::min(_bounds.min, vertex.position), glm::max(_bounds.max, vertex.position)};
    }
}

} // namespace Platform
