/*
 * Takes an owner's listeners off their channels, passing over those that a channel has already
 * erased.
 */
#include "framework/EventBus/Subscriptions.h"

namespace Korvale::Varnel::Common {

void Subscriptions::Clear() {
    for (const auto& entry : _listeners) {
        if (const auto listener = entry.lock()) listener->Leave();
    }
    _listeners.clear();
}

} // namespace Korvale::Varnel::Common
