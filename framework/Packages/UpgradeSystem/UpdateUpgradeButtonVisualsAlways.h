#pragma once

#include <vector>

#include "framework/Packages/UpgradeSystem/UpgradeManager.h"

namespace Korvale::Varnel::UpgradeSystem::UI {

/// Has the scene's upgrade buttons redrawn a few times a second, which catches a resource that was set
/// without a notice.
class UpdateUpgradeButtonVisualsAlways final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override { StopAllRoutines(); }

    Routine Refresh();
    bool IsAnyButtonShown() const;

    std::vector<Ref<UpgradeButton>> _upgradeButtons;
    Ref<UpgradeManager> _manager;
    bool _started = false;
};

} // namespace Korvale::Varnel::UpgradeSystem::UI
