#include "game/LiquidSystem/PotionFreeHandler.h"

#include "game/LiquidSystem/PotionUpgradeManager.h"

namespace Korvale::Game {

void PotionFreeHandler::FillTheCup() {
    const int amount = PotionUpgradeManager::Instance().Current().amount;
    for (int i = 0; i < amount; ++i) _collectiblePotion->OnHit(1);
}

} // namespace Korvale::Game
