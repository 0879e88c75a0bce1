#pragma once

#include <map>
#include <string>

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace UpgradeSystem::Core {

/// Something that upgrades are bought for. It applies every bought stage before its first frame.
class Upgradeable : public Component {
public:
    /// With the old and the new amount.
    Event<float, float> OnUpgradeResourceCountChanged;

    /// Never negative, and never more than that upgrade has stages.
    int GetTimesOfUpgrade(const std::string& upgradeName, bool persistent) const;
    void SetTimesOfUpgrade(const std::string& upgradeName, bool persistent, int value);

    /// What upgrades are paid with.
    virtual float UpgradeResourceCount() const { return _upgradeResourceCount; }
    virtual void SetUpgradeResourceCount(float value);

protected:
    void OnFirstFrame() override;

private:
    std::map<std::string, int> _temporaryTimesOfUpgrade;
    float _upgradeResourceCount = 0.0f;
};

} // namespace UpgradeSystem::Core
