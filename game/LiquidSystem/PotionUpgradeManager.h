#pragma once

#include <vector>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/LiquidSystem/PotionUpgrade.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// Keeps the size of the player's bottles, and says when a larger one is on offer.
class PotionUpgradeManager final : public SceneSingleton<PotionUpgradeManager> {
public:
    std::vector<PotionUpgrade> bottleUpgradesList;

    const PotionUpgrade& Current() const;
    /// Only while `IsUpgradePossible`.
    const PotionUpgrade& Next() const;
    bool IsUpgradePossible() const;

    /// Does nothing at the last size.
    void Upgrade();
    void ShowUpgrade();
    void DebugUpgradeLv() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The stored level, limited to the list.
    std::size_t Level() const;

    PrefsEntryInt _upgradeLv{"BottleUpgradeLv"};
};

} // namespace Korvale::Game
