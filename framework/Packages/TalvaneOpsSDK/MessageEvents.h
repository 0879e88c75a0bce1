#pragma once

#include <string>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

/// Asks for a short message to the player.
struct ShowMessageEvent {
    static constexpr const char* AD_NOT_READY = "Ad Not Ready";

    std::string message;
    /// Seconds. The toast keeps its own timing.
    float disappearAfter = 0.0f;

    SUMMARY_MEMBERS(message, disappearAfter)
};

/// A toast has slid in, so the next may follow.
struct OnMessageFadeInFinished {};

} // namespace Korvale::Varnel::Common
