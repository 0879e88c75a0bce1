#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/Data/DataNode.h"
#include "platform/Rendering/Sprite.h"

namespace Korvale::Varnel::UpgradeSystem {

template <class T>
struct UpgradeStage {
    T UpgradedValue{};
    float Price = 0.0f;
};

/// The definition of one of the kit's upgrades: its priced stages, each with one or more values.
class ScriptableUpgrade {
public:
    virtual ~ScriptableUpgrade() = default;

    /// The key under which its stage is stored.
    std::string name;
    /// The first is the starting stage, which is never bought.
    std::vector<UpgradeStage<std::vector<float>>> upgradeStage;
    std::string UpgradeName;
    bool PersistentBetweenLevels = false;
    /// The last stage can be bought again and again.
    bool nonMaxable = false;
    /// The `UpgradeResource` that pays for it.
    std::string resourceName;
    Sprite UpgradeIcon;

    void Read(const DataNode& node);

    virtual int UpgradeCount() const { return static_cast<int>(upgradeStage.size()); }
    /// Past the last stage the last price repeats.
    virtual float GetPrice(int stageIndex) const;
    /// Empty past the last stage.
    virtual std::vector<float> GetValue(int stageIndex) const;
    /// Goes by the first value of each.
    virtual float GetDistanceBetween(const std::vector<float>& a, const std::vector<float>& b) const;

    /// What that stage adds to the one before it; 0 for the starting stage.
    float GetIncreaseAmount(int stageIndex) const;
    std::string GetIncreaseAmountString(int stageIndex) const;
};

} // namespace Korvale::Varnel::UpgradeSystem
