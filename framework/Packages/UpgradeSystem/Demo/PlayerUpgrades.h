#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/UpgradeSystem/Demo/Player.h"
#include "framework/Packages/UpgradeSystem/UpgradeEvents.h"

namespace Korvale::Varnel::UpgradeSystem::Demo {

/// Shows how upgrades are used: it hands each one's first value to the demo's cart.
class PlayerUpgrades final : public Component {
public:
    static constexpr int CAR_ANG_SPEED_UPG_ID = 0;
    static constexpr int CAR_SIZE_UPG_ID = 1;
    static constexpr int CAR_SPEED_UPG_ID = 2;

    Ref<Player> player;

private:
    void OnEnabled() override { _subscriptions.Add(this, &PlayerUpgrades::OnApplyUpgrade); }
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnApplyUpgrade(Sender sender, const ApplyUpgradeEvent& event);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::UpgradeSystem::Demo
