#pragma once

#include <string_view>

#include "tests/playtest/Driver.h"

namespace Playtest {

/// Carries out one line of a script, as docs/playtest.md describes. Throws `Failure`.
void RunCommand(Driver& game, std::string_view line);

} // namespace Playtest
