#pragma once

#include "game/Prelude.h"

/// The developer tools see the platform, the framework and the game.
namespace Korvale::Tools {
using namespace Game;
} // namespace Korvale::Tools
