#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/PointerHandler.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// A value in a range, shown by a fill and a handle. Not interactable, it is a progress bar.
class Slider final : public Component, public PointerHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Raised when the value changes, by finger or by `SetValue`.
    Event<float> onValueChanged;

    float Value() const;
    void SetValue(float value);
};

} // namespace Platform
