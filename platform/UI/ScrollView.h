#pragma once

#include <optional>

#include "platform/Core/Event.h"
#include "platform/UI/PointerHandler.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// A window on a larger content that is dragged along one axis, glides on and springs back from its ends.
/// It takes over a press on anything in it once that moves along its axis. Add a `Mask` to clip the content.
class ScrollView final : public Component, public PointerHandler {
public:
    explicit ScrollView(Axis scrollAxis = Axis::Vertical) : axis(scrollAxis) {}

    Axis axis;
    /// A child. One that is smaller than the view rests at its top or left.
    Ref<RectTransform> content;
    /// The content's, in reference pixels a second: positive when it moves right or up.
    Vector2 velocity;
    Event<> onBeginDrag;
    Event<> onEndDrag;

    /// 0 shows the content's left or bottom end, 1 its right or top end; beyond them it is overdrawn.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls a descendant of the content as near to the middle of the view as the ends allow.
    void CenterOn(const RectTransform& element);

    bool IsDragged() const { return _pointerId.has_value(); }

private:
    /// The content's local positions along the axis that show its two ends.
    struct Travel {
        float atZero = 0.0f;
        float atOne = 0.0f;

        float Limit(float offset) const { return std::clamp(offset, atOne, atZero); }
    };

    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;
    void OnLateFrame() override;
    void OnDisabled() override { velocity = {}; }

    int Index() const { return static_cast<int>(axis); }
    Travel GetTravel() const;
    float Offset() const;
    void SetOffset(float offset);
    void Glide(float delta);

    std::optional<int> _pointerId;
    /// Where the finger would have the content if it had no ends.
    float _pulledOffset = 0.0f;
    float _lastOffset = 0.0f;
};

} // namespace Platform
