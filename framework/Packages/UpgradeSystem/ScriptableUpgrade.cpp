/*
 * Loads an upgrade's definition from a data node and answers questions about its stages. Read
 * insists on at least one stage, and on at least one value in each, which the lookups depend on.
 * Stages count from 0, and the increase between two goes by their first values.
 */
#include "framework/Packages/UpgradeSystem/ScriptableUpgrade.h"

#include "platform/Text/Format.h"

namespace Korvale::Varnel::UpgradeSystem {

void ScriptableUpgrade::Read(const DataNode& node) {
    node.AllowOnly({"name", "title", "icon", "resource", "persistent", "nonMaxable", "stages"});
    name = node["name"].As<std::string>();
    UpgradeName = node["title"].As<std::string>();
    resourceName = node["resource"].As<std::string>();
    node.Read("icon", UpgradeIcon);
    node.Read("persistent", PersistentBetweenLevels);
    node.Read("nonMaxable", nonMaxable);

    upgradeStage.clear();
    for (const DataNode& stage : node["stages"].Items()) {
        stage.AllowOnly({"values", "price"});
        auto values = stage["values"].As<std::vector<float>>();
        if (values.empty()) stage["values"].Fail("expected at least one value");
        upgradeStage.push_back({std::move(values), stage.Get("price", 0.0f)});
    }
    if (upgradeStage.empty()) node["stages"].Fail("expected at least the starting stage");
}

float ScriptableUpgrade::GetPrice(int stageIndex) const {
    // With three stages, index 5 is capped to 2. A negative index is not capped and makes at
    // throw.
    return upgradeStage.at(std::min(stageIndex, UpgradeCount() - 1)).Price;
}

std::vector<float> ScriptableUpgrade::GetValue(int stageIndex) const {
    if (stageIndex >= UpgradeCount()) return {};
    return upgradeStage.at(stageIndex).UpgradedValue;
}

float ScriptableUpgrade::GetDistanceBetween(const std::vector<float>& a, const std::vector<float>& b) const {
    // The absolute difference also gives a positive increase for values that fall, such as 0.5
    // from 2 to 1.5.
    return std::abs(a.at(0) - b.at(0));
}

float ScriptableUpgrade::GetIncreaseAmount(int stageIndex) const {
    // Stage 0 is compared with itself, giving 0; stage 2 is compared with stage 1. Past the last
    // stage GetValue is empty, so GetDistanceBetween throws.
    return GetDistanceBetween(GetValue(stageIndex), GetValue(std::max(stageIndex, 1) - 1));
}

std::string ScriptableUpgrade::GetIncreaseAmountString(int stageIndex) const {
    return ToText(GetIncreaseAmount(stageIndex));
}

} // namespace Korvale::Varnel::UpgradeSystem
