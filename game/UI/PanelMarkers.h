#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Marks the banner that names a new wand.
class EvolveUI final : public Component {};

/// Marks the panel of stat upgrades.
class StatsPanel final : public Component {};

} // namespace Korvale::Game
