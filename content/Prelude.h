#pragma once

#include "game/Prelude.h"

// Makes the platform, the framework and the game visible inside the content's namespace.

namespace Content {

using namespace Korvale::Game;

} // namespace Content
