/*
 * A press shows full depth at once, while a release only clears the held flag and leaves OnFrame
 * to ease the depth back to 0 within 0.12 real seconds. Disabling skips the easing. All of them go
 * through ShowDepth, which stores the depth and moves the image and content to match.
 */
#include "platform/UI/Button.h"

#include "platform/Time/Time.h"
#include "platform/UI/Image.h"

namespace Platform {
namespace {

constexpr float kRiseSeconds = 0.12f;
/// The share of the lip that a press swallows.
constexpr float kSinkShare = 0.75f;
constexpr float kPressedScale = 0.9f;

} // namespace

void Button::OnPointerDown(const PointerEvent& /*eventData*/) {
    _isHeld = true;
    ShowDepth(1.0f);
}

void Button::OnPointerUp(const PointerEvent& /*eventData*/) {
    _isHeld = false;
}

void Button::OnClick(const PointerEvent& /*eventData*/) {
    if (sound) Audio::Play(sound);
    onClick();
}

void Button::OnFrame() {
    if (!_isHeld && _depth > 0.0f) ShowDepth(MoveTowards(_depth, 0.0f, Time::RealDelta() / kRiseSeconds));
}

void Button::OnDisabled() {
    _isHeld = false;
    if (_depth > 0.0f) ShowDepth(0.0f);
}

void Button::ShowDepth(float depth) {
    _depth = depth;
    auto* body = Object().Find<Image>();
    if (body && body->shape.lip > 0.0f) {
        const float sink = body->shape.lip * kSinkShare * depth;
        // Moved by the change in sink, so the content keeps its own laid-out height. With a lip of
        // 8 a full press sinks 6 and moves it down 6; at depth 0.5 the sink is 3 and it rises by
        // 3.
        if (content) content->SetLocalPosition(content->LocalPosition() + kUp * (body->shape.sink - sink));
        body->shape.sink = sink;
    } else if (content) {
        content->SetLocalScale(Lerp(1.0f, kPressedScale, depth));
    }
}

} // namespace Platform
