#pragma once

#include "content/Level/LevelParts.h"

namespace Content {

/// The seasonal pass with its manager, or a notice while the event is off. Returns its flow state.
State& AddPassPage(LevelParts& level, SceneObject& page, const Callback<>& celebrate);

} // namespace Content
