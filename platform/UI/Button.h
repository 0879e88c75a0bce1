#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Control.h"

namespace Platform {

/// An element that can be clicked anywhere in its rectangle. Held down, the image on its object sinks into
/// its lip, or without a lip the content shrinks a little.
class Button final : public Control {
public:
    Event<> onClick;
    /// What is written on the button. Its local y and scale belong to the button.
    Ref<SceneObject> content;
    /// While it is not interactable, everything on it is drawn grey.
    bool greysOut = true;

private:
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnClick(const PointerEvent& eventData) override;
    void OnFrame() override;
    void OnDisabled() override;

    void ShowDepth(float depth);

    bool _isHeld = false;
    /// 0 at rest, 1 fully pressed.
    float _depth = 0.0f;
};

} // namespace Platform
