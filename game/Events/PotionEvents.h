#pragma once

#include "game/LiquidSystem/PotionUpgrade.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A bottle sets off for a cauldron with that many units.
struct PotionCollectedEvent {
    Ref<SceneObject> potionTransform;
    int fillAmount = 0;
};

/// The bottle size now in use.
struct PotionHandlerEvent {
    PotionUpgrade potion;
};

/// The next bottle size is on offer.
struct ShowPotionUpgradeEvent {
    PotionUpgrade from;
    PotionUpgrade to;
    bool isPopUp = false;
};

} // namespace Korvale::Game
