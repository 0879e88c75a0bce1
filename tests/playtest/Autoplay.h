#pragma once

#include "tests/playtest/Driver.h"

namespace Playtest {

/// Plays like a sensible player until that many more levels are won, and stops on the next start screen.
/// Fails when a level takes too long, retries included.
void Autoplay(Driver& game, int levels, bool watchesAdverts = false);

} // namespace Playtest
