#pragma once

#include "platform/Core/Event.h"
#include "platform/Input/Input.h"

/// Hands each pointer to the element that it went down on.
namespace Platform::Pointers {

/// Raised for the press, the moves and the release of every pointer that went down beside all elements.
Event<const PointerInput&>& OnUnclaimed();

/// For the engine: delivers this frame's input, and releases the pointers whose element has gone.
void Update();

} // namespace Platform::Pointers
