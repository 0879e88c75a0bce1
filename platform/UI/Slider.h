#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Control.h"
#include "platform/UI/Image.h"

namespace Platform {

/// A value in a range, shown by a fill and a handle. Not interactable, it is a progress bar.
class Slider final : public Control {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Its `fillAmount` follows the value.
    Ref<Image> fill;
    /// Anchored at the value's share of its parent's width.
    Ref<RectTransform> handle;
    /// Raised when the value changes, by finger or by `SetValue`.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Limited to the range.
    void SetValue(float value);

private:
    bool TakesPresses() const override { return IsInteractable(); }
    bool KeepsDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& eventData) override { OnDrag(eventData); }
    void OnDrag(const PointerEvent& eventData) override;
    void OnEnabled() override { Show(); }
    void OnLateFrame() override { Show(); }

    void Show();

    float _value = 0.0f;
};

} // namespace Platform
