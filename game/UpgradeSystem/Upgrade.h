#pragma once

#include <string>

#include "game/Prelude.h"
#include "platform/Rendering/Sprite.h"

namespace UpgradeSystem::Core {

class Upgradeable;

/// Something that is bought in priced stages. Stage n is what the purchase number n + 1 gives.
class Upgrade {
public:
    virtual ~Upgrade() = default;

    Sprite UpgradeIcon;
    /// Also the key under which the bought count is stored.
    std::string UpgradeName;
    /// Otherwise the count ends with the level.
    bool PersistentBetweenLevels = true;

    virtual int UpgradeCount() const = 0;
    virtual float GetPrice(int stageIndex) const = 0;
    virtual void ApplyUpgrade(Upgradeable& upgradeable, int stageIndex) const = 0;
    virtual void ApplyInitialValue(Upgradeable& upgradeable) const = 0;
    virtual std::string GetIncreaseAmountString(int stageIndex) const = 0;
    virtual void Init() = 0;
};

} // namespace UpgradeSystem::Core
