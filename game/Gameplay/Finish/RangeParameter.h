#pragma once

#include <optional>
#include <string_view>

#include "game/Prelude.h"

namespace Korvale::Game {

/// A random whole number from a game parameter of the form "<least> <one past the most>". None unless the
/// parameter is exactly two whole numbers of which the first is at least 1.
std::optional<int> DrawFromRangeParameter(std::string_view key);

} // namespace Korvale::Game
