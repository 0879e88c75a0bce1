#pragma once

#include "game/LiquidSystem/CollectiblePotion.h"

namespace Korvale::Game {

/// Fills a bottle to the brim at once, as the prize for setting it free.
class PotionFreeHandler final : public Component {
public:
    Ref<CollectiblePotion> _collectiblePotion;

    void FillTheCup();
};

} // namespace Korvale::Game
