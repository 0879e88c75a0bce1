/*
 * Keeps an upgrade's stage within its definition and stores it under the definition's name.
 */
#include "framework/Packages/UpgradeSystem/UpgradeState.h"

#include "platform/Storage/Prefs.h"

namespace Korvale::Varnel::UpgradeSystem {

void UpgradeState::Load() {
    stage = std::clamp(Prefs::GetInt(data->name, START_STAGE), START_STAGE, LastStage());
}

void UpgradeState::Save() const {
    Prefs::SetInt(data->name, stage);
}

void UpgradeState::ApplyUpgrade() {
    if (stage < LastStage()) ++stage;
}

int UpgradeState::LastStage() const {
    // Four upgrades give 3; none gives 0, which keeps the bounds of `clamp` in order.
    return std::max(data->UpgradeCount() - 1, START_STAGE);
}

} // namespace Korvale::Varnel::UpgradeSystem
