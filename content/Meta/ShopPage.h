#pragma once

#include "content/Level/LevelParts.h"
#include "content/Meta/BottomBar.h"

namespace Content {

/// The customization screen, which shows what the player holds. Returns its flow state.
State& AddShopPage(LevelParts& level, const BottomBar& bar);

} // namespace Content
