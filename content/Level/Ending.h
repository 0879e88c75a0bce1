#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// The finish line, the marker of the best distance and the boss stage. The chests come when it wakes.
void AddEnding(LevelParts& level);

} // namespace Content
