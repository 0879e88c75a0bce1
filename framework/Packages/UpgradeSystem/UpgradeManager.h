#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Packages/UpgradeSystem/UpgradeButton.h"
#include "framework/Packages/UpgradeSystem/UpgradeResource.h"
#include "framework/Packages/UpgradeSystem/UpgradeState.h"

namespace Korvale::Varnel::UpgradeSystem {

/// Ties resources, upgrades and buttons together. It sells stages for a resource or a rewarded advert, and
/// announces each upgrade's values with `ApplyUpgradeEvent`, at the start and after every change.
class UpgradeManager final : public Component {
public:
    /// Their names are unique.
    std::vector<Ref<UpgradeResource>> resources;
    /// Data assets. An upgrade's id is its position here.
    std::vector<const ScriptableUpgrade*> upgrades;
    /// In the order of `upgrades`.
    std::vector<Ref<UI::UpgradeButton>> upgradeButtons;

    /// Buys the next stage, or offers an advert for it when the resource does not suffice.
    void OnUpgradeClicked(int id);
    /// Raises the stage without payment.
    void ApplyUpgrade(int id);
    void DisplayRewardedAdForUpgrade(int id);
    void DrawUpgrades();

    void AddResource(UpgradeResource& resource);
    void RemoveResource(const std::string& name);
    void InitConnections();
    void InitState();

private:
    void OnCreated() override { InitConnections(); }
    void OnFirstFrame() override { InitState(); }

    void OnResourceChanged() { DrawUpgrades(); }
    void OnRewardedAdWatched();
    void Announce(int id);
    UpgradeResource& ResourceOf(const UpgradeState& state) const;

    std::map<std::string, Ref<UpgradeResource>> resourceDictionary;
    std::vector<UpgradeState> upgradeStates;
    int adWatchWaitingUpgradeID = 0;
};

} // namespace Korvale::Varnel::UpgradeSystem
