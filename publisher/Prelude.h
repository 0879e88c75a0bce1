#pragma once

#include "game/Prelude.h"

/// The publisher's kit sees the platform, the framework and the game.
namespace PellodorSDK {
using namespace Korvale::Varnel::Common;
using namespace Korvale::Game;
} // namespace PellodorSDK
