#pragma once

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"

namespace Content {

/// The runner with its shooter, its hands and the figure of the boss cinematic.
void AddCharacter(LevelParts& level);

} // namespace Content
