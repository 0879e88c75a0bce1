#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/LiquidSystem/PotionUpgrade.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A bottle sets off for a cauldron with that many units.
struct PotionCollectedEvent {
    Ref<SceneObject> potionTransform;
    int fillAmount = 0;

    SUMMARY_MEMBERS(potionTransform, fillAmount)
};

/// The bottle size now in use.
struct PotionHandlerEvent {
    PotionUpgrade potion;

    SUMMARY_MEMBERS(potion)
};

/// The next bottle size is on offer.
struct ShowPotionUpgradeEvent {
    PotionUpgrade from;
    PotionUpgrade to;
    bool isPopUp = false;

    SUMMARY_MEMBERS(from, to, isPopUp)
};

} // namespace Korvale::Game
