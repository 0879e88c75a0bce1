#pragma once

#include "tests/playtest/Driver.h"

namespace Playtest {

/// A moment of the run: looks down the track, and steers for the lane that pays best.
void SteerForWhatPays(Driver& game);

} // namespace Playtest
