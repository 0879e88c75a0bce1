#pragma once

#include <span>
#include <vector>

#include "platform/UI/Element.h"

namespace Platform {

/// The variants of the screen shader. Each does the least it can, for the sake of software rasterisers.
enum class Brush { Flat, Shape, Picture, Text };

/// The attributes of data/shaders/Screen.vert, which says what they mean to each brush.
struct ScreenVertex {
    Vector2 position;
    Vector2 point;
    Color color;
    Vector4 style;
    Vector4 box;
    Color border;
    float shine = 0.0f;
};

/// The points for which the dot product with `normal` is at least `distance`.
struct HalfPlane {
    Vector2 normal;
    float distance = 0.0f;
};

/// One frame's quads for the screens, clipped, and gathered into as few draw calls as their overlaps allow.
class ScreenMesh {
public:
    struct Batch {
        Brush brush = Brush::Flat;
        unsigned texture = 0;
        std::vector<ScreenVertex> vertices;
        /// What it covers, in screen pixels.
        std::vector<Rect> areas;
    };

    void Clear() { _batchCount = 0; }

    /// Begins a layer, over all before it, that stays within `bounds` in the element's space.
    void Begin(const Element& element, const Rect& bounds, Brush brush, unsigned texture = 0);
    /// Cuts the layer's further quads, in the element's space.
    void Cut(HalfPlane kept) { _cuts.push_back(kept); }

    /// Adds what the cuts leave of a rectangle. `vertexAt` gives all but the position for a point of it.
    template <class VertexAt>
    void Add(const Rect& rect, VertexAt vertexAt) {
        const std::span<const Vector2> corners = Clipped(rect);
        // A fan of quads; an odd corner count ends in a triangle, which repeats its last corner.
        for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
            for (const std::size_t corner : {std::size_t{0}, i, i + 1, std::min(i + 2, corners.size() - 1)}) {
                _batches[_current].vertices.emplace_back(vertexAt(corners[corner])).position =
                    _element.ToScreen(corners[corner]);
            }
        }
    }

    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    std::size_t BatchFor(Brush brush, unsigned texture, const Rect& area);
    std::span<const Vector2> Clipped(const Rect& rect);

    /// Kept from frame to frame for their memory; the first `_batchCount` are in use.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    std::size_t _current = 0;
    Element _element;
    std::vector<HalfPlane> _cuts;
    std::vector<Vector2> _corners;
    std::vector<Vector2> _uncut;
};

} // namespace Platform
