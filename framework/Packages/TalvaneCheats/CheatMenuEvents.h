/*
 * Empty signals for the cheat menu's opening and closing, carrying no data.
 */
#pragma once

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Cheats::Events {

struct CheatMenuOpenedEvent {};
struct CheatMenuClosedEvent {};

} // namespace Korvale::Varnel::Cheats::Events
