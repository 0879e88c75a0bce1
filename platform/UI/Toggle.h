#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Control.h"

namespace Platform {

/// A check box.
class Toggle final : public Control {
public:
    /// Active while the box is checked.
    Ref<SceneObject> checkMark;
    /// Raised when the state changes, by finger or by `SetOn`.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

private:
    void OnEdited() override { SetOn(_isOn); }
    void OnClick(const PointerEvent& eventData) override;

    bool _isOn = false;
};

} // namespace Platform
