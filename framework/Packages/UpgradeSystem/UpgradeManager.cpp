/*
 * Sells upgrades: it keeps a state for each, pays from named resources and redraws the buttons.
 * InitConnections must fill the resource dictionary before InitState draws, since drawing looks up
 * each upgrade's resource. A click either buys the next stage or asks for a rewarded advert; a
 * purchase and a watched advert both go through ApplyUpgrade, which announces the new values on
 * the event bus. Upgrades, states and buttons are matched by index.
 */
#include "framework/Packages/UpgradeSystem/UpgradeManager.h"

#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "framework/Packages/UpgradeSystem/UpgradeEvents.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::UpgradeSystem {

void UpgradeManager::OnUpgradeClicked(int id) {
    const UpgradeState& state = upgradeStates.at(id);
    // Read before ApplyUpgrade moves the state on, after which NextPrice would go by the new
    // stage.
    const float price = state.NextPrice();
    UpgradeResource& resource = ResourceOf(state);
    if (resource.CanAfford(price)) {
        ApplyUpgrade(id);
        resource.Spend(price);
    } else {
        DisplayRewardedAdForUpgrade(id);
    }
}

void UpgradeManager::ApplyUpgrade(int id) {
    upgradeStates.at(id).ApplyUpgrade();
    Announce(id);
    if (upgrades.at(id)->PersistentBetweenLevels) upgradeStates.at(id).Save();
}

void UpgradeManager::DisplayRewardedAdForUpgrade(int id) {
    // The advert's callback carries no id, so it is kept here for OnRewardedAdWatched. Without an
    // advert service nothing is shown.
    adWatchWaitingUpgradeID = id;
    if (IAdvertisement* adverts = InterfaceBus<IAdvertisement>::Get()) {
        adverts->ShowRewardedAd({this, &UpgradeManager::OnRewardedAdWatched});
    }
}

void UpgradeManager::DrawUpgrades() {
    for (std::size_t id = 0; id < upgradeStates.size(); ++id) {
        const UpgradeState& state = upgradeStates[id];
        const ScriptableUpgrade& upgrade = state.Data();
        UpgradeResource& resource = ResourceOf(state);
        // One upgrade that fails here, for instance because it has no button, is logged and the
        // others are still drawn.
        try {
            const float price = state.NextPrice();
            upgradeButtons.at(id)->UpdateButtonVisual(
                upgrade.UpgradeName, state.Stage(), upgrade.UpgradeCount(), price, resource.CanAfford(price),
                upgrade.GetIncreaseAmountString(state.Stage()), state.GetValue(), upgrade.nonMaxable);
        } catch (const std::exception& error) {
            Log::Info("UpgradeManager: The button of {} was not drawn: {}", upgrade.name, error.what());
        }
    }
}

void UpgradeManager::AddResource(UpgradeResource& resource) {
    resourceDictionary.emplace(resource.resourceName, resource);
    resource.onResourceChanged.Add(this, &UpgradeManager::OnResourceChanged);
}

void UpgradeManager::RemoveResource(const std::string& name) {
    resourceDictionary.at(name)->onResourceChanged.Remove(this, &UpgradeManager::OnResourceChanged);
    resourceDictionary.erase(name);
}

void UpgradeManager::InitConnections() {
    resourceDictionary.clear();
    for (const Ref<UpgradeResource>& resource : resources) AddResource(*resource);
}

void UpgradeManager::InitState() {
    upgradeStates.clear();
    for (const ScriptableUpgrade* upgrade : upgrades) upgradeStates.emplace_back(*upgrade).Load();
    // Announcing starts only when every state is loaded.
    for (int id = 0; id < std::ssize(upgradeStates); ++id) Announce(id);

    for (std::size_t id = 0; id < upgradeButtons.size(); ++id) {
        UI::UpgradeButton& button = *upgradeButtons[id];
        // More buttons than upgrades makes at throw here. A click sends the button's own
        // upgradeID, so that must equal its position in this list.
        button.SetButtonVisual(upgrades.at(id)->UpgradeName, upgrades.at(id)->UpgradeIcon);
        button.OnUpgradeClicked = {this, &UpgradeManager::OnUpgradeClicked};
        button.OnRewardedAdClicked = {this, &UpgradeManager::DisplayRewardedAdForUpgrade};
    }
    DrawUpgrades();
}

void UpgradeManager::OnRewardedAdWatched() {
    const int id = adWatchWaitingUpgradeID;
    // The advert is the payment, so nothing is spent.
    ApplyUpgrade(id);
    DrawUpgrades();
    EventBus<RewardedWatchedEvent>::Emit(this, {upgrades.at(id)->UpgradeName});
}

void UpgradeManager::Announce(int id) {
    EventBus<ApplyUpgradeEvent>::Emit(this, {id, upgradeStates.at(id).GetValue()});
}

UpgradeResource& UpgradeManager::ResourceOf(const UpgradeState& state) const {
    // The name must have been registered by AddResource; otherwise at throws.
    return *resourceDictionary.at(state.Data().resourceName);
}

} // namespace Korvale::Varnel::UpgradeSystem
