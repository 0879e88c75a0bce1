#pragma once

#include "content/Level/LevelParts.h"
#include "content/Meta/BottomBar.h"

namespace Content {

/// The seasonal pass with its manager, or a notice while the event is off. Returns its flow state.
State& AddPassPage(LevelParts& level, const BottomBar& bar, const Callback<>& celebrate);

} // namespace Content
