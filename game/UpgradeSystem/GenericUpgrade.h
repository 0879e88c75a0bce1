/*
 * Holds the initial value and the priced stages of an upgrade, and answers the questions of
 * Upgrade from them. What a value does to its target, how two values are compared and how one is
 * written are left to derived classes. Lookups go through Stage, which throws for an index outside
 * the list, a negative one included.
 */
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/UpgradeSystem/Upgrade.h"
#include "game/UpgradeSystem/Upgradeable.h"
#include "platform/Data/DataNode.h"

namespace UpgradeSystem::Core {

template <class T>
struct UpgradeStage {
    // The full value once this stage is bought, not the step from the one before. That is why
    // applying the last bought stage alone is enough.
    T UpgradedValue{};
    float Price = 0.0f;

    void Read(const DataNode& node) {
        node.AllowOnly({"value", "price"});
        UpgradedValue = node["value"].As<T>();
        Price = node["price"].InRange(0.0f, std::numeric_limits<float>::max());
    }
};

/// An upgrade whose every stage sets one value.
template <class T>
class GenericUpgrade : public Upgrade {
public:
    T initialValue{};
    std::vector<UpgradeStage<T>> upgradeStage;

    int UpgradeCount() const override { return static_cast<int>(upgradeStage.size()); }
    float GetPrice(int stageIndex) const override { return Stage(stageIndex).Price; }

    void ApplyUpgrade(Upgradeable& upgradeable, int stageIndex) const override {
        ApplyValue(upgradeable, Stage(stageIndex).UpgradedValue);
    }

    void ApplyInitialValue(Upgradeable& upgradeable) const override { ApplyValue(upgradeable, initialValue); }

    T GetIncreaseAmount(int stageIndex) const {
        // Stage 0 is measured from the initial value. With an initial 1 and stages 1.5 and 2.25,
        // the increases are 0.5 and 0.75.
        const T previous = stageIndex < 1 ? initialValue : Stage(stageIndex - 1).UpgradedValue;
        return GetDistanceBetween(Stage(stageIndex).UpgradedValue, previous);
    }

    std::string GetIncreaseAmountString(int stageIndex) const override {
        return FormatValue(GetIncreaseAmount(stageIndex));
    }

protected:
    virtual void ApplyValue(Upgradeable& upgradeable, T value) const = 0;
    virtual T GetDistanceBetween(T a, T b) const = 0;
    virtual std::string FormatValue(T value) const = 0;

    const UpgradeStage<T>& Stage(int index) const { return upgradeStage.at(static_cast<std::size_t>(index)); }
};

} // namespace UpgradeSystem::Core
