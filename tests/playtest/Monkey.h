#pragma once

#include <map>
#include <string>

#include "tests/playtest/Driver.h"

namespace Playtest {

/// Random taps, drags, second fingers and changes of focus. Wild spells take turns with curious ones, in
/// which the monkey keeps off the road and tries what it has tried least. It ends with the focus on and no
/// finger down.
void PlayLikeAMonkey(Driver& game, float seconds, bool isAlwaysCurious = false);

/// How often the monkey has aimed at each button or pet, by name, in this process.
const std::map<std::string, int>& MonkeyTally();

} // namespace Playtest
