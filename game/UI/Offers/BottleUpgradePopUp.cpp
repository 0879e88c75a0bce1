/*
 * Fills the pop-up from an upgrade event and opens it; granting performs the upgrade through
 * `PotionUpgradeManager`.
 */
#include "game/UI/Offers/BottleUpgradePopUp.h"

#include "game/Core/Adverts.h"
#include "game/LiquidSystem/PotionUpgradeManager.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {

void BottleUpgradePopUp::OnEnabled() {
    _subscriptions.Add(this, &BottleUpgradePopUp::OnUpgradeShown);
}

void BottleUpgradePopUp::Grant() {
    PotionUpgradeManager::Instance().Upgrade();
}

void BottleUpgradePopUp::OnUpgradeShown(Sender, const ShowPotionUpgradeEvent& event) {
    // Events without `isPopUp` belong to `PotionUpgradeButton`, and without an advert there is
    // nothing to offer.
    if (!event.isPopUp || !HasRewardedAd()) return;
    upgradeInfoText->SetText(Format("{0} to {1}", event.from.amount, event.to.amount));
    bottleImage->sprite = event.to.potionSprite;
    Open();
}

} // namespace Korvale::Game
