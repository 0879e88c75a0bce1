/*
 * Remembers the id of the one finger being followed and passes on only the events that carry it.
 */
#include "framework/Basic/Input/SinglePointerInputHandler.h"

namespace Korvale::Common::Input {

void SinglePointerInputHandler::OnPointerDown(const PointerEvent& eventData) {
    if (Input()) return;
    _pointerId = eventData.pointerId;
    OnSinglePointerDown(eventData);
}

void SinglePointerInputHandler::OnDrag(const PointerEvent& eventData) {
    if (eventData.pointerId == _pointerId) OnSinglePointerDrag(eventData);
}

void SinglePointerInputHandler::OnPointerUp(const PointerEvent& eventData) {
    if (eventData.pointerId != _pointerId) return;
    // Cleared before the subclass is told, so `Input()` is already false while it handles the
    // release.
    _pointerId = NullPointerID;
    OnSinglePointerUp(eventData);
}

void SinglePointerInputHandler::OnDisabled() {
    if (Input()) OnPointerUp({.pointerId = _pointerId});
}

} // namespace Korvale::Common::Input
