/*
 * Declares an offer that is driven by events: it listens while enabled, and an upgrade event fills
 * the text and the picture before the pop-up opens.
 */
#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PotionEvents.h"
#include "game/Prelude.h"
#include "game/UI/Offers/StartOffer.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

/// Offers the next bottle size, on the level that brings it.
class BottleUpgradePopUp final : public StartOffer {
public:
    // Holds the old and the new amount, such as "100 to 150".
    Ref<TextLabel> upgradeInfoText;
    Ref<Image> bottleImage;

    BottleUpgradePopUp() : StartOffer("Bottle Size Upgrade Popup") {}

private:
    void OnEnabled() override;
    // Pairs with `OnEnabled`, so that enabling again does not subscribe twice.
    void OnDisabled() override { _subscriptions.Clear(); }
    void Grant() override;

    void OnUpgradeShown(Sender sender, const ShowPotionUpgradeEvent& event);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
