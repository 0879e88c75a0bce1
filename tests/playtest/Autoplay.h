#pragma once

#include "tests/playtest/AutoplaySteering.h"
#include "tests/playtest/Driver.h"

namespace Playtest {

/// Plays a moment of the run, and lets at least one frame pass.
using Steering = void (*)(Driver& game);

/// Plays like a sensible player until that many more levels are won, and stops on the next start screen.
/// Fails when a level takes too long, retries included.
void Autoplay(Driver& game, int levels, bool watchesAdverts = false, Steering steering = SteerForWhatPays);

} // namespace Playtest
