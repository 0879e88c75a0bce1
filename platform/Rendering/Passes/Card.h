#pragma once

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"

namespace Platform {

/// A flat rectangle in the world, which carries a picture or a glyph.
struct Card {
    Vector3 center;
    /// From the centre to the middle of the right and of the top edge.
    Vector3 toRight;
    Vector3 toTop;

    /// Gives the position and the texture coordinates of each corner, in order around it.
    template <class Visit>
    void ForEachCorner(const Rect& uv, Visit visit) const {
        visit(center - toRight - toTop, uv.position);
        visit(center + toRight - toTop, Vector2(uv.Max().x, uv.position.y));
        visit(center + toRight + toTop, uv.Max());
        visit(center - toRight + toTop, Vector2(uv.position.x, uv.Max().y));
    }
};

/// With its alpha scaled by `opacity` first.
inline Color Premultiplied(Color color, float opacity) {
    return color.WithAlpha(1.0f) * Clamp01(color.a * opacity);
}

} // namespace Platform
