#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/UpgradeSystem/UpgradeButton.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Keeps the upgrade buttons up to date, and hides their panel on the first level.
class UpdateUpgradeButtonVisualsAlways final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override { StopAllRoutines(); }

    Routine Refresh();

    std::vector<Ref<UpgradeButton>> _upgradeButtons;
    bool _started = false;
};

} // namespace Korvale::Game
