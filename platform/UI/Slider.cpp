/*
 * Turns a press or drag along the track into a value, and updates fill and handle before listeners
 * hear of a change.
 */
#include "platform/UI/Slider.h"

#include "platform/UI/Element.h"

namespace Platform {

void Slider::SetValue(float value) {
    if (wholeNumbers) value = std::round(value);
    // A NaN fails the comparison and so becomes `minValue`.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    if (value == _value) return;
    _value = value;
    Show();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& eventData) {
    // The handle's anchor is a share of its parent, so the finger is measured against that.
    const Element track = Element::Of(handle ? *handle->Object().Parent() : Object());
    const float share =
        InverseLerp(track.rect.position.x, track.rect.Max().x, track.ToLocal(eventData.position).x);
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, _value);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

} // namespace Platform
