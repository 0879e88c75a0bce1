#pragma once

#include "platform/Core/Math.h"

namespace Platform {

/// A pointer's news for a UI element, in pixels from the view's bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// Since this pointer's last event.
    Vector2 delta;
};

/// Implemented by components that take presses. The topmost element under a press that blocks pointers
/// hands it to the nearest handler at or above it, which then hears that pointer until it is released.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Its own rectangle blocks pointers, unless this says no.
    virtual bool TakesPresses() const { return true; }
    /// Whether its drags are safe from a scroll view around it.
    virtual bool KeepsDrags() const { return false; }

    virtual void OnPointerDown(const PointerEvent& /*eventData*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*eventData*/) {}
    virtual void OnDrag(const PointerEvent& /*eventData*/) {}
    virtual void OnEndDrag(const PointerEvent& /*eventData*/) {}
    /// Also when the element is switched off or the window loses the focus meanwhile.
    virtual void OnPointerUp(const PointerEvent& /*eventData*/) {}
    /// Released over the element that was pressed, and not taken over by a scroll view.
    virtual void OnClick(const PointerEvent& /*eventData*/) {}
};

} // namespace Platform
