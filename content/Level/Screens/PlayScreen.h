#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// The level's number, the banner of a new wand and the offers of double and triple shot.
void AddPlayScreen(LevelParts& level);

} // namespace Content
