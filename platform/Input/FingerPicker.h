#pragma once

#include "platform/Input/FingerSelectable.h"
#include "platform/Input/Input.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Layer.h"

namespace Platform {

/// While enabled, lets one finger that no screen has taken select, drag and drop objects in the main
/// camera's view. A touch that is cancelled, or cut short by disabling this, drops nothing and puts back
/// what it carried.
class FingerPicker final : public Component {
public:
    /// Of the selectable objects and the drop areas.
    LayerMask layers = LayerMask::All();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPointer(const PointerInput& pointer);
    void Select(const PointerInput& pointer, Ray ray);
    void Drop(const PointerInput& pointer);
    void Cancel();

    Ref<FingerSelectable> _selected;
    int _pointerId = 0;
};

} // namespace Platform
