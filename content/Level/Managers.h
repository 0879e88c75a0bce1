#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// Money, skip tickets and the small services of a level.
void AddManagers(LevelParts& level);

/// The wands of data/tables/Wands.json. They are never seen where they stand; the hands hold copies.
void AddWandCatalogue(LevelParts& level);

/// The state machine with the level's four states, and the pause.
void AddFlow(LevelParts& level);

} // namespace Content
