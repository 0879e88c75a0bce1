/*
 * Keeps the money and the bought counts, and puts the purchases into effect on the first frame.
 * Persistent counts are read from Prefs, the others from a map that lives as long as this
 * component. Counts are limited by the stages in UpgradeSettings, so those must be complete before
 * a count is read.
 */
#include "game/UpgradeSystem/Upgradeable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "game/UpgradeSystem/Upgrade.h"
#include "game/UpgradeSystem/UpgradeSettings.h"
#include "platform/Core/Math.h"
#include "platform/Storage/Prefs.h"

namespace UpgradeSystem::Core {

int Upgradeable::GetTimesOfUpgrade(const std::string& upgradeName, bool persistent) const {
    int times = 0;
    if (persistent) {
        times = Prefs::GetInt(upgradeName);
    } else if (const auto found = _temporaryTimesOfUpgrade.find(upgradeName);
               found != _temporaryTimesOfUpgrade.end()) {
        times = found->second;
    }
    const UpgradeSettings* settings = UpgradeSettings::TryInstance();
    const Upgrade* upgrade = settings ? settings->Find(upgradeName) : nullptr;
    // A stored 12 reads as 10 when the upgrade has 10 stages. Without settings or a known upgrade,
    // only the lower limit holds.
    return std::clamp(times, 0, upgrade ? upgrade->UpgradeCount() : std::numeric_limits<int>::max());
}

void Upgradeable::SetTimesOfUpgrade(const std::string& upgradeName, bool persistent, int value) {
    if (persistent) Prefs::SetInt(upgradeName, value);
    _temporaryTimesOfUpgrade[upgradeName] = value;
}

void Upgradeable::SetUpgradeResourceCount(float value) {
    // A change too small to tell apart is neither stored nor reported.
    if (Approximately(_upgradeResourceCount, value)) return;
    // The new amount is in place before listeners run, so one that reads it back gets the current
    // value.
    const float old = std::exchange(_upgradeResourceCount, value);
    OnUpgradeResourceCountChanged(old, value);
}

void Upgradeable::OnFirstFrame() {
    const UpgradeSettings* settings = UpgradeSettings::TryInstance();
    if (!settings) throw std::runtime_error("There is no upgrade setting added to module registery!");
    for (const auto& upgrade : settings->upgrades) {
        const int times = GetTimesOfUpgrade(upgrade->UpgradeName, upgrade->PersistentBetweenLevels);
        if (times == 0) {
            upgrade->ApplyInitialValue(*this);
        } else {
            // Stages hold full values, so the last one bought stands for those before it: a count
            // of 3 applies stage 2 alone.
            upgrade->ApplyUpgrade(*this, times - 1);
        }
        upgrade->Init();
    }
}

} // namespace UpgradeSystem::Core
