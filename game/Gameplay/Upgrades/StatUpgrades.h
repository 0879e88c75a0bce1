#pragma once

#include <memory>

#include "game/Prelude.h"
#include "game/UpgradeSystem/FloatBasedUpgrade.h"
#include "game/UpgradeSystem/Upgradeable.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Game {

// The upgrades of the start screen. Each applies to a `PlayerShooter` only.

class DamageUpgrade final : public FloatBasedUpgrade {
    void ApplyValue(Upgradeable& upgradeable, float value) const override;
};

class DistanceUpgrade final : public FloatBasedUpgrade {
    void ApplyValue(Upgradeable& upgradeable, float value) const override;
};

class FirerateUpgrade final : public FloatBasedUpgrade {
    void ApplyValue(Upgradeable& upgradeable, float value) const override;
};

/// Lasts for one run: applying it before the run forgets the stored purchase.
class TripleShootUpgrade final : public FloatBasedUpgrade {
    void ApplyValue(Upgradeable& upgradeable, float value) const override;
};

class WandUpgrade final : public FloatBasedUpgrade {
    void ApplyValue(Upgradeable& upgradeable, float value) const override;
};

/// Makes the upgrade that the entry's "type" names.
std::unique_ptr<FloatBasedUpgrade> ReadStatUpgrade(const DataNode& entry);

} // namespace Korvale::Game
