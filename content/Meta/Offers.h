#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The wand and bottle offers of the start screen, the egg and pet offers of the level's end, and the heart
/// offer of the pets' room.
void AddOffers(LevelParts& level, SceneObject& parent, const Callback<>& celebrate);

} // namespace Content
