/*
 * Converts the followed finger's movement to inches and passes it to the listeners. The base class
 * decides which finger counts and calls the three pointer methods here, each of which goes through
 * `Broadcast`. Listeners that join or leave in mid-drag are told by `AddListener` and
 * `RemoveListener` instead.
 */
#include "framework/Basic/Input/SinglePointerRunnerInputHandler.h"

#include <algorithm>

#include "platform/Engine/Application.h"

namespace Korvale::Common::Input {
namespace {

using Listener = ISinglePointerRunnerInputListener;

// Dividing by the pixel density makes a drag feel alike on all screens: 320 pixels at 160 dots per
// inch are 2 inches.
Vector2 CumulativeDrag(const PointerEvent& eventData) {
    return (eventData.position - eventData.pressPosition) / Screen::DotsPerInch();
}

} // namespace

void SinglePointerRunnerInputHandler::AddListener(Ref<Listener> listener) {
    if (listener && Input()) listener->OnInputStart();
    _listeners.push_back(listener);
}

void SinglePointerRunnerInputHandler::RemoveListener(Ref<Listener> listener) {
    if (listener && Input()) listener->OnInputEnd();
    const auto found = std::ranges::find(_listeners, listener);
    if (found != _listeners.end()) _listeners.erase(found);
}

template <class Tell>
void SinglePointerRunnerInputHandler::Broadcast(Tell tell) {
    // Listeners may leave while they are told.
    const std::vector<Ref<Listener>> present(_listeners.rbegin(), _listeners.rend());
    for (const Ref<Listener>& listener : present) {
        // The copy may still hold a listener that an earlier one has just removed, so the live
        // list is checked before each call.
        if (listener && std::ranges::find(_listeners, listener) != _listeners.end()) tell(*listener);
    }
}

void SinglePointerRunnerInputHandler::OnSinglePointerDown(const PointerEvent& /*eventData*/) {
    Broadcast([](Listener& listener) { listener.OnInputStart(); });
}

void SinglePointerRunnerInputHandler::OnSinglePointerDrag(const PointerEvent& eventData) {
    Broadcast([&](Listener& listener) { listener.OnDrag(CumulativeDrag(eventData)); });
}

void SinglePointerRunnerInputHandler::OnSinglePointerUp(const PointerEvent& eventData) {
    Broadcast([&](Listener& listener) {
        // The release position may differ from that of the last drag event, so it is delivered
        // before the end.
        listener.OnDrag(CumulativeDrag(eventData));
        listener.OnInputEnd();
    });
}

} // namespace Korvale::Common::Input
