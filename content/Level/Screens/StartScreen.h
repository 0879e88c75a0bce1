#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// The level's number, the two switches, the hint to drag and the upgrades. The bottom bar's strip, and both
/// sides between the top bar and the hint, are left free.
void AddStartScreen(LevelParts& level);

} // namespace Content
