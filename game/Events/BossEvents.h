#pragma once

#include "game/Prelude.h"

namespace Korvale::Game {

/// Something reached the trigger in front of the villain.
struct VanishEvent {};

/// The villain is gone, and the boss takes its place.
struct SwitchBossEvent {};

struct BossCinematicStartedEvent {};

/// The finishing spell has hit.
struct BossWinEvent {};

} // namespace Korvale::Game
