#pragma once

#include <string>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/TalvaneOpsSDK/MessageEvents.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// Tells the player something in a toast.
inline void ShowToast(Sender sender, std::string message, float seconds = 0.0f) {
    EventBus<ShowMessageEvent>::Emit(sender, {std::move(message), seconds});
}

} // namespace Korvale::Game
