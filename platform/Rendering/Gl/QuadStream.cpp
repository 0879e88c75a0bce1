/*
 * Streams quads to the GPU as indexed triangles. The constructor records the vertex layout once;
 * each draw then replaces the vertices, while the indices, which are the same for any quads, are
 * kept and only grow.
 */
#include "platform/Rendering/Gl/QuadStream.h"

#include <bit>
#include <numeric>

namespace Platform {

QuadStream::QuadStream(std::initializer_list<int> attributeSizes) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // The vertex array remembers this binding, so binding the array in `Draw` brings the indices
    // back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    // Attributes are interleaved: sizes {3, 2, 4} give a stride of 36 bytes and offsets 0, 12 and
    // 20.
    const int stride = std::reduce(attributeSizes.begin(), attributeSizes.end()) * int{sizeof(float)};
    GLuint attribute = 0;
    std::size_t offset = 0;
    for (const int size : attributeSizes) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute++, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size * sizeof(float);
    }
}

void QuadStream::Draw(std::span<const std::byte> vertices, std::size_t quadCount, DrawStats& stats) {
    if (quadCount == 0) return;
    glBindVertexArray(_layout.Name());
    // Must follow the binding of the vertex array, as it fills whichever index buffer is bound
    // there.
    ReserveIndices(quadCount);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    const int triangles = static_cast<int>(quadCount) * 2;
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
    stats.Count(triangles);
}

void QuadStream::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= _indexedQuads) return;
    // Rounding up to a power of two keeps a slowly growing count from rebuilding the indices each
    // time: 5 quads reserve 8.
    _indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    const auto bytes = std::as_bytes(std::span(indices));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

} // namespace Platform
