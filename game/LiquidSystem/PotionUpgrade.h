#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Data/DataNode.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Sprite.h"

namespace Korvale::Game {

/// One size of the potion bottles.
struct PotionUpgrade {
    Material potionMaterial;
    Sprite potionSprite;
    /// Units that a bottle holds.
    int amount = 0;
    /// The level, as the player counts, from which this size is offered.
    int showAtLevelX = 0;

    void Read(const DataNode& node);
};

/// All bottle sizes, smallest first; there is at least one.
struct PotionUpgradeTable {
    std::vector<PotionUpgrade> sizes;

    void Read(const DataNode& node);
};

} // namespace Korvale::Game
