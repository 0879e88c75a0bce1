#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The wand list with its level marker and its stats panel. Returns their flow state.
State& AddWandPage(LevelParts& level, SceneObject& page, const Callback<>& celebrate);

} // namespace Content
