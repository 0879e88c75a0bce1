/*
 * Clips quads and gathers them into batches. `Begin` picks the batch and resets the cuts, so it
 * has to come before `Cut` and `Add`. The batches must be drawn in their order, because the choice
 * of a batch relies on later ones covering earlier ones.
 */
#include "platform/UI/ScreenMesh.h"

namespace Platform {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely touch do not overlap, so neighbours can share a batch.
    return glm::all(glm::lessThan(a.position, b.Max())) && glm::all(glm::lessThan(b.position, a.Max()));
}

} // namespace

void ScreenMesh::Begin(const Element& element, const Rect& bounds, Brush brush, unsigned texture) {
    _element = element;
    _element.rect = bounds;
    const Rect area = _element.ScreenRect();
    _current = BatchFor(brush, texture, area);
    _batches[_current].areas.push_back(area);

    _cuts.clear();
    const Rect& clip = element.clip;
    for (const int axis : {0, 1}) {
        // A screen coordinate is the origin plus this basis row times the point, so a clip edge
        // becomes a half-plane in the element's space. With scale 2, origin 100 and a lower edge
        // at 120, x must be at least 10.
        const Vector2 normal = glm::transpose(element.basis)[axis];
        const float origin = element.origin[axis];
        if (area.position[axis] < clip.position[axis]) Cut({normal, clip.position[axis] - origin});
        if (area.Max()[axis] > clip.Max()[axis]) Cut({-normal, origin - clip.Max()[axis]});
    }
}

std::size_t ScreenMesh::BatchFor(Brush brush, unsigned texture, const Rect& area) {
    // A layer may join any batch of its kind down to the last one that it overlaps.
    std::size_t found = _batchCount;
    for (std::size_t i = _batchCount; i-- > 0;) {
        const Batch& batch = _batches[i];
        // Noted before the overlap test, because a layer may join the very batch that it overlaps:
        // its vertices come later there.
        if (batch.brush == brush && batch.texture == texture) found = i;
        if (std::ranges::any_of(batch.areas, [&](const Rect& other) { return Overlap(area, other); })) break;
    }
    if (found < _batchCount) return found;

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount];
    batch.brush = brush;
    batch.texture = texture;
    batch.vertices.clear();
    batch.areas.clear();
    return _batchCount++;
}

std::span<const Vector2> ScreenMesh::Clipped(const Rect& rect) {
    if (!(rect.size.x > 0.0f && rect.size.y > 0.0f)) return {};
    _corners = {rect.position, {rect.Max().x, rect.position.y}, rect.Max(), {rect.position.x, rect.Max().y}};
    for (const HalfPlane& cut : _cuts) {
        _uncut.swap(_corners);
        _corners.clear();
        for (std::size_t i = 0; i < _uncut.size(); ++i) {
            const Vector2 from = _uncut[i];
            const Vector2 to = _uncut[(i + 1) % _uncut.size()];
            const float fromDepth = glm::dot(cut.normal, from) - cut.distance;
            const float toDepth = glm::dot(cut.normal, to) - cut.distance;
            if (fromDepth >= 0.0f) _corners.push_back(from);
            // A corner right on the line has depth 0: it is kept once, and adds no crossing point.
            if (fromDepth * toDepth < 0.0f)
                _corners.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    // The span looks into `_corners`, so it lasts only until the next call.
    return _corners;
}

} // namespace Platform
