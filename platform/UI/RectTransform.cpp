/*
 * Turns anchors and `sizeDelta` into sizes and positions. A stretched element asks its parent for
 * a size, and so on upwards until an ancestor has anchors that meet or the canvas is reached.
 */
#include "platform/UI/RectTransform.h"

#include "platform/UI/Canvas.h"
#include "platform/UI/Element.h"

namespace Platform {
namespace {

Vector2 SizeOf(const SceneObject* object) {
    if (!object || object->Has<Canvas>()) return Canvas::Size();
    const auto* transform = object->Find<RectTransform>();
    return transform ? transform->Size() : SizeOf(object->Parent());
}

Vector2 AnchorDistance(const RectTransform& transform) {
    if (transform.anchorMin == transform.anchorMax) return {};
    return SizeOf(transform.Object().Parent()) * (transform.anchorMax - transform.anchorMin);
}

} // namespace

Vector2 RectTransform::AnchoredPosition() const {
    return Object().LocalPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // `Layout` places its items in every frame, so an unchanged position is not written again.
    if (position != AnchoredPosition()) Object().SetLocalPosition({position, Object().LocalPosition().z});
}

Vector2 RectTransform::Size() const {
    return Object().Has<Canvas>() ? Canvas::Size() : glm::max(AnchorDistance(*this) + sizeDelta, 0.0f);
}

void RectTransform::SetSize(Vector2 size) {
    // The reverse of `Size`: 360 wanted between anchors that lie 400 apart gives -40.
    sizeDelta = size - AnchorDistance(*this);
}

Rect RectTransform::ScreenRect() const {
    return Element::Of(Object()).ScreenRect();
}

Vector2 RectTransform::ScreenPosition() const {
    return Element::Of(Object()).origin;
}

void RectTransform::SetScreenPosition(Vector2 position) {
    if (!Object().Parent()) return;
    const Element parent = Element::Of(*Object().Parent());
    // Both points are taken into the parent's space and only their difference counts, so the place
    // of the anchors drops out.
    SetAnchoredPosition(AnchoredPosition() + parent.ToLocal(position) - parent.ToLocal(ScreenPosition()));
}

} // namespace Platform
