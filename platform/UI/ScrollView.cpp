/*
 * Scrolls by rewriting the content's anchored position along one axis. A drag, owned by a single
 * pointer, places the content from the summed finger movement, while the late frame measures the
 * speed this gives. Once the pointer is released, the late frame glides on with that speed
 * instead. The ends are worked out anew from the current sizes at each use. The private helpers
 * dereference `content`, so their callers check it first.
 */
#include "platform/UI/ScrollView.h"

#include <utility>

#include "platform/Time/Time.h"
#include "platform/UI/Element.h"

namespace Platform {
namespace {

/// Rates of exponential decay, a second: of the glide, of the glide past an end, of the distance past an
/// end, and of the memory of the finger's earlier speed.
constexpr float kFriction = 2.5f;
constexpr float kEndFriction = 28.0f;
constexpr float kSpring = 12.0f;
constexpr float kForgetting = 18.0f;

/// In reference pixels: the furthest that a finger pulls it past an end, and what counts as standing still.
constexpr float kMaxOverdraw = 120.0f;
constexpr float kRestSpeed = 4.0f;
constexpr float kRestDistance = 0.1f;

} // namespace

float ScrollView::NormalizedPosition() const {
    if (!content) return 0.0f;
    const Travel travel = GetTravel();
    // Content that fits has both ends at one position, which would divide by zero, so it reports
    // its resting end: top or left.
    if (Approximately(travel.atZero, travel.atOne)) return axis == Axis::Vertical ? 1.0f : 0.0f;
    return (Offset() - travel.atZero) / (travel.atOne - travel.atZero);
}

void ScrollView::SetNormalizedPosition(float position) {
    if (!content || !std::isfinite(position)) return;
    const Travel travel = GetTravel();
    SetOffset(travel.atZero + (travel.atOne - travel.atZero) * position);
}

void ScrollView::CenterOn(const RectTransform& element) {
    if (!content) return;
    // Summed in local terms, so that it also works while the view is scaled to nothing.
    float fromCentre = 0.0f;
    // For a rect, a step adds the way from its parent's centre to its own; with a pivot of 0 and a
    // size of 40, the last term gives 20. With the content's own step, the sum is the element's
    // distance from the view's centre.
    for (const SceneObject* object = &element.Object(); object && object != &Object();
         object = object->Parent()) {
        fromCentre += object->LocalPosition()[Index()];
        const auto* transform = object->Find<RectTransform>();
        if (!transform || !object->Parent()) continue;
        const Vector2 anchor = glm::mix(transform->anchorMin, transform->anchorMax, transform->pivot) - 0.5f;
        const Vector2 room = Element::Of(*object->Parent()).rect.size;
        fromCentre += (room * anchor + transform->Size() * (0.5f - transform->pivot))[Index()];
    }
    SetOffset(GetTravel().Limit(Offset() - fromCentre));
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& eventData) {
    if (_pointerId || !content) return;
    _pointerId = eventData.pointerId;
    _pulledOffset = _lastOffset = Offset();
    velocity = {};
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& eventData) {
    if (_pointerId != eventData.pointerId || !content) return;
    const Element view = Element::Of(Object());
    _pulledOffset += view.ToLocal(view.origin + eventData.delta)[Index()];
    const float limited = GetTravel().Limit(_pulledOffset);
    const float excess = _pulledOffset - limited;
    // The pull past an end yields ever less: 240 beyond gives 120 * 240 / 480 = 60, and 120 is
    // approached but not passed.
    SetOffset(limited + kMaxOverdraw * excess / (std::abs(excess) + 2.0f * kMaxOverdraw));
}

void ScrollView::OnEndDrag(const PointerEvent& eventData) {
    if (_pointerId != eventData.pointerId) return;
    _pointerId.reset();
    onEndDrag();
}

void ScrollView::OnLateFrame() {
    const float delta = std::min(Time::RealDelta(), Time::kMaxDelta);
    if (!content || delta <= 0.0f) return;
    if (IsDragged()) {
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / delta;
        // Weighted by elapsed time, so a finger held still before release lets its earlier speed
        // fade.
        velocity[Index()] = Lerp(speed, velocity[Index()], std::exp(-kForgetting * delta));
    } else {
        Glide(delta);
    }
}

ScrollView::Travel ScrollView::GetTravel() const {
    const auto* transform = Object().Find<RectTransform>();
    const float view = (transform ? transform->Size() : Element::Of(Object()).rect.size)[Index()];
    const float length = content->Size()[Index()];
    const float pivot = content->pivot[Index()];
    const float anchor = std::lerp(content->anchorMin[Index()], content->anchorMax[Index()], pivot);

    const float lowEndsMeet = length * pivot - view * anchor;
    const float highEndsMeet = lowEndsMeet + view - length;
    // A view of 100 on content of 300, with pivot and anchor 0, gives 0 and -200. `Limit` relies
    // on `atOne` not exceeding `atZero`, as `std::clamp` requires.
    if (length > view) return {lowEndsMeet, highEndsMeet};
    const float rest = axis == Axis::Vertical ? highEndsMeet : lowEndsMeet;
    return {rest, rest};
}

float ScrollView::Offset() const {
    return content->AnchoredPosition()[Index()];
}

void ScrollView::SetOffset(float offset) {
    Vector2 position = content->AnchoredPosition();
    position[Index()] = offset;
    content->SetAnchoredPosition(position);
}

void ScrollView::Glide(float delta) {
    float& speed = velocity[Index()];
    const float offset = Offset() + speed * delta;
    const float limited = GetTravel().Limit(offset);
    // Between the ends the excess is exactly 0, which selects the gentler friction below.
    const float excess = (offset - limited) * std::exp(-kSpring * delta);
    speed *= std::exp(-(excess == 0.0f ? kFriction : kEndFriction) * delta);
    if (std::abs(speed) < kRestSpeed) speed = 0.0f;
    SetOffset(std::abs(excess) < kRestDistance ? limited : limited + excess);
}

} // namespace Platform
