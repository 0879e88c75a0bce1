/*
 * Works out how elements stand on the screen by carrying a state from parent to child. Enter
 * copies the parent's state, places the object in it, then applies its turn, scale, mask and
 * group. Walk does this downward from a canvas, while Of climbs to the root first and enters the
 * objects on its way back, so both give the same result. At relies on the walk's drawing order to
 * find the topmost hit.
 */
#include "platform/UI/Element.h"

#include "platform/Engine/Application.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/Mask.h"
#include "platform/UI/PanelGroup.h"

namespace Platform {
namespace {

using Visit = std::function<void(const Element&)>;

/// Screen area for each unit of local area, below which nothing can be seen or hit.
constexpr float kLeastScale = 1e-6f;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.position, b.position);
    // Rectangles that don't meet would give a negative size, so it is limited to 0.
    return {low, glm::max(glm::min(a.Max(), b.Max()) - low, 0.0f)};
}

void CoverView(Element& element) {
    element.rect = {Canvas::Size() * -0.5f, Canvas::Size()};
    element.basis = glm::mat2(Canvas::ScaleFactor());
    element.origin = Screen::Size() * 0.5f;
    element.clip = {{}, Screen::Size()};
}

void PlaceWithin(Element& element, const Element& parent) {
    Vector2 anchor = parent.rect.Center();
    element.rect = {parent.rect.size * -0.5f, parent.rect.size};
    if (const auto* transform = element.object->Find<RectTransform>()) {
        const Vector2 span = transform->anchorMax - transform->anchorMin;
        const Vector2 size = glm::max(parent.rect.size * span + transform->sizeDelta, 0.0f);
        // The pivot picks the point between the anchors. In a parent 400 wide, anchors 0 and 1
        // with a sizeDelta of -40 give a width of 360; a pivot of 0.5 puts the origin at the
        // parent's middle and the rectangle from -180 to 180.
        anchor = parent.rect.position + parent.rect.size * (transform->anchorMin + span * transform->pivot);
        element.rect = {-size * transform->pivot, size};
    }
    element.origin = parent.ToScreen(anchor + Vector2(element.object->LocalPosition()));
}

Element Enter(const Element& parent, const SceneObject& object, bool isCanvas) {
    Element element = parent;
    element.object = &object;
    if (isCanvas) {
        // Resets only the place and the clip. Tint, grey and the pointer flags still come from the
        // objects above a nested canvas.
        CoverView(element);
    } else {
        PlaceWithin(element, parent);
    }
    const Quaternion turn = object.LocalRotation();
    const Vector3 scale = object.LocalScale();
    // Follows the placing, which uses the parent's basis alone: an object's own turn and scale act
    // around its pivot and don't move it.
    element.basis =
        element.basis * glm::mat2(Vector2(turn * kRight) * scale.x, Vector2(turn * kUp) * scale.y);

    // Needs the finished basis. The inherited clip is part of VisibleRect, so nested masks can
    // only narrow it; a turned mask clips to its upright bounds.
    if (object.FindEnabled<Mask>()) element.clip = element.VisibleRect();
    if (const auto* group = object.FindEnabled<PanelGroup>()) {
        element.tint = element.tint * group->color;
        element.grayscale = std::max(element.grayscale, group->grayscale);
        element.blocksPointer &= group->blocksPointer;
        element.isInteractable &= group->isInteractable;
    }
    if (const auto* button = object.Find<Button>(); button && button->greysOut && !button->IsInteractable()) {
        // Children start from a copy of this state, so they turn grey too.
        element.grayscale = 1.0f;
    }
    return element;
}

void Walk(const Element& element, const Visit& visit) {
    // Ends the whole branch, since the children's bases are products of this one.
    if (element.IsCollapsed()) return;
    visit(element);
    for (const SceneObject* child : element.object->Children()) {
        // A nested canvas is left to its own entry in Canvas::Sorted, or it would be visited
        // twice.
        if (child->IsActiveSelf() && !child->Has<Canvas>()) Walk(Enter(element, *child, false), visit);
    }
}

std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (PointerHandler* handler : object.FindAll<PointerHandler>()) {
        // A handler has to be a Component as well; the reference cast throws for one that isn't.
        auto& component = dynamic_cast<Component&>(*handler);
        if (component.IsEnabled() && handler->TakesPresses()) handlers.emplace_back(component);
    }
    return handlers;
}

} // namespace

Element Element::Of(const SceneObject& object) {
    Element parent;
    if (object.Parent()) {
        parent = Of(*object.Parent());
    } else {
        CoverView(parent);
    }
    return Enter(parent, object, object.Has<Canvas>());
}

void Element::ForEach(const Visit& visit) {
    for (const Canvas* canvas : Canvas::Sorted()) Walk(Of(canvas->Object()), visit);
}

std::optional<Element> Element::At(Vector2 screenPosition) {
    std::optional<Element> topmost;
    ForEach([&](const Element& element) {
        // Later elements are drawn over earlier ones, so the last hit wins.
        if (element.Contains(screenPosition) && element.TakesPresses()) topmost = element;
    });
    return topmost;
}

Vector2 Element::ToLocal(Vector2 screenPosition) const {
    return IsCollapsed() ? Vector2() : glm::inverse(basis) * (screenPosition - origin);
}

Rect Element::ScreenRect() const {
    // The upright box around a turned rectangle: 100 by 20 turned a quarter becomes 20 by 100.
    const Vector2 size = glm::abs(basis[0]) * rect.size.x + glm::abs(basis[1]) * rect.size.y;
    return {ToScreen(rect.Center()) - size * 0.5f, size};
}

Rect Element::VisibleRect() const {
    return Intersection(ScreenRect(), clip);
}

bool Element::IsCollapsed() const {
    // Negated so that a determinant that is not a number counts as collapsed too.
    return !(std::abs(glm::determinant(basis)) > kLeastScale);
}

bool Element::Contains(Vector2 screenPosition) const {
    return !IsCollapsed() && clip.Contains(screenPosition) && rect.Contains(ToLocal(screenPosition));
}

bool Element::TakesPresses() const {
    if (!blocksPointer) return false;
    const auto* image = object->FindEnabled<Image>();
    return (image && image->blocksPointer) || !HandlersOn(*object).empty();
}

std::vector<Ref<Component>> Element::Handlers() const {
    for (const SceneObject* holder = object; holder; holder = holder->Parent()) {
        std::vector<Ref<Component>> handlers = HandlersOn(*holder);
        // The canvas is the last object asked, even when it has no handlers, so a press doesn't
        // pass to objects above it.
        if (!handlers.empty() || holder->Has<Canvas>()) return handlers;
    }
    return {};
}

} // namespace Platform
