#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/UpgradeSystem/GenericUpgrade.h"
#include "platform/Data/DataNode.h"

namespace UpgradeSystem::Core {

/// An upgrade of a number, whose later stages can rise by fixed steps.
class FloatBasedUpgrade : public GenericUpgrade<float> {
public:
    std::string valueFormat = "{0}";
    float valueFormatMultiplier = 1.0f;

    /// Whether `Init` fills the stages from `fillStartPoint` up to but not including `fillEndPoint`.
    bool fillAuto = false;
    int fillStartPoint = 0;
    int fillEndPoint = 0;
    int moneyAddition = 0;
    float upgradeAddition = 0.0f;

    void Init() override;
    /// Leaves the asset with all its stages, because a bought stage is applied before `Init` runs.
    void Read(const DataNode& node);

protected:
    float GetDistanceBetween(float a, float b) const override;
    std::string FormatValue(float value) const override;

private:
    void ReadFill(const DataNode& node);
};

} // namespace UpgradeSystem::Core
