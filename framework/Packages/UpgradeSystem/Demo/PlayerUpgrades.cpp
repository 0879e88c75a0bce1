/*
 * Hands the first value of an announced upgrade to the matching property of the demo's cart.
 */
#include "framework/Packages/UpgradeSystem/Demo/PlayerUpgrades.h"

namespace Korvale::Varnel::UpgradeSystem::Demo {

void PlayerUpgrades::OnApplyUpgrade(Sender, const ApplyUpgradeEvent& event) {
    // The ids are positions in the manager's list of upgrades, so that list's order must match
    // these constants.
    if (event.upgradeID == CAR_ANG_SPEED_UPG_ID) player->AngularSpeed = event.values.at(0);
    if (event.upgradeID == CAR_SIZE_UPG_ID) player->SetSize(event.values.at(0));
    if (event.upgradeID == CAR_SPEED_UPG_ID) player->Speed = event.values.at(0);
}

} // namespace Korvale::Varnel::UpgradeSystem::Demo
