#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The seasonal pass, the bottom bar with its pages and their flow states, and the reward offers.
void AddMeta(LevelParts& level);

} // namespace Content
