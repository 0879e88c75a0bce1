/*
 * Turns sizes, edges and margins into the anchors, size and position of a `RectTransform`. The
 * edge and corner helpers go through `Flush`, the strips through `Strip`, and `ApplyTo` writes the
 * outcome to an object.
 */
#include "content/Kit/Place.h"

namespace Content::Kit {
namespace {

Place Flush(Vector2 share, Vector2 size, Vector2 offset) {
    // Moves the middle inward by half the size on the sides it touches. `TopRight({64, 64}, {-16,
    // -16})` gives -16 - 32 = -48 on both axes, so the edges end up 16 from the corner.
    return At(share, size, offset + size * (0.5f - share));
}

Place Strip(float share, float height, float offset, float sideMargin) {
    // Once the anchors span the parent, the width counts as a difference from the parent's, hence
    // the negative margins.
    Place place = Flush({0.5f, share}, {-2.0f * sideMargin, height}, {0.0f, offset});
    place.anchorMin.x = 0.0f;
    place.anchorMax.x = 1.0f;
    return place;
}

} // namespace

Place Place::WithPivot(Vector2 share) const {
    // Keeps `position - sizeDelta * pivot` the same. For a width of 3, going from the middle to
    // the left edge shifts the position by -1.5.
    return {anchorMin, anchorMax, sizeDelta, position + sizeDelta * (share - pivot), share};
}

RectTransform& Place::ApplyTo(SceneObject& object) const {
    auto& transform = object.Has<RectTransform>() ? object.Get<RectTransform>() : object.Add<RectTransform>();
    transform.anchorMin = anchorMin;
    transform.anchorMax = anchorMax;
    transform.sizeDelta = sizeDelta;
    transform.pivot = pivot;
    transform.SetAnchoredPosition(position);
    return transform;
}

Place At(Vector2 share, Vector2 size, Vector2 offset) {
    return {share, share, size, offset};
}

Place Sized(float width, float height) {
    // A layout replaces the position; without one, the element stands in its parent's middle.
    return Center({width, height});
}

Place Center(Vector2 size, Vector2 offset) {
    return Flush({0.5f, 0.5f}, size, offset);
}

Place Top(Vector2 size, Vector2 offset) {
    return Flush({0.5f, 1.0f}, size, offset);
}

Place Bottom(Vector2 size, Vector2 offset) {
    return Flush({0.5f, 0.0f}, size, offset);
}

Place Left(Vector2 size, Vector2 offset) {
    return Flush({0.0f, 0.5f}, size, offset);
}

Place Right(Vector2 size, Vector2 offset) {
    return Flush({1.0f, 0.5f}, size, offset);
}

Place TopLeft(Vector2 size, Vector2 offset) {
    return Flush({0.0f, 1.0f}, size, offset);
}

Place TopRight(Vector2 size, Vector2 offset) {
    return Flush({1.0f, 1.0f}, size, offset);
}

Place BottomLeft(Vector2 size, Vector2 offset) {
    return Flush({0.0f, 0.0f}, size, offset);
}

Place BottomRight(Vector2 size, Vector2 offset) {
    return Flush({1.0f, 0.0f}, size, offset);
}

Place Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float top, float right, float bottom) {
    // Uneven margins shift the middle by half their difference: `Fill(24, 60, 24, 32)` is 48
    // narrower, 92 lower in height and 14 further down. Negative margins reach past the parent.
    return {Vector2(0.0f), Vector2(1.0f), -Vector2(left + right, top + bottom),
            Vector2(left - right, bottom - top) * 0.5f};
}

Place TopStrip(float height, float fromTop, float sideMargin) {
    // Negated because offsets run up.
    return Strip(1.0f, height, -fromTop, sideMargin);
}

Place BottomStrip(float height, float fromBottom, float sideMargin) {
    return Strip(0.0f, height, fromBottom, sideMargin);
}

} // namespace Content::Kit
