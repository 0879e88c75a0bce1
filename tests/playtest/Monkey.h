#pragma once

#include "tests/playtest/Driver.h"

namespace Playtest {

/// Random taps, drags, second fingers and changes of focus. It ends with the focus on and no finger down.
void PlayLikeAMonkey(Driver& game, float seconds);

} // namespace Playtest
