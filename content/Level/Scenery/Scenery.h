#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// The causeway from the start to the boss stage and what stands beside it, in each of the three sets that
/// the boss manager chooses from.
void AddScenery(LevelParts& level);

} // namespace Content
