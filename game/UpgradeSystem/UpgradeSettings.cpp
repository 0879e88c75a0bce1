/*
 * Loads the upgrades from a data table and finds them by name. The settings own the upgrades, so
 * Find hands out a pointer that must not be deleted. The table's order is kept, and Upgradeable
 * applies them in it.
 */
#include "game/UpgradeSystem/UpgradeSettings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/Gameplay/Upgrades/StatUpgrades.h"
#include "platform/Data/Assets.h"

namespace UpgradeSystem::Core {

Upgrade* UpgradeSettings::Find(std::string_view upgradeName) const {
    const auto found = std::ranges::find(upgrades, upgradeName, &Upgrade::UpgradeName);
    return found == upgrades.end() ? nullptr : found->get();
}

void UpgradeSettings::Read(const DataNode& node) {
    node.AllowOnly({"type", "table"});
    for (const DataNode& entry : Assets::Json(node["table"].As<std::string>()).Items()) {
        std::unique_ptr<Upgrade> upgrade = Korvale::Game::ReadStatUpgrade(entry);
        // The name is the key of the stored count, so two upgrades sharing one would also share
        // their purchases.
        if (Find(upgrade->UpgradeName)) entry["name"].Fail("another upgrade has this name");
        upgrades.push_back(std::move(upgrade));
    }
}

} // namespace UpgradeSystem::Core
