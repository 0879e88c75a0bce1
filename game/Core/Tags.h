#pragma once

#include "game/Prelude.h"

namespace Korvale::Game::Tags {

inline constexpr char kPlayer[] = "Player";

} // namespace Korvale::Game::Tags
