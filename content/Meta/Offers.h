#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The wand and bottle offers of the start screen, and the egg and pet offers of the level's end.
void AddOffers(LevelParts& level, SceneObject& parent, const Callback<>& celebrate);

} // namespace Content
