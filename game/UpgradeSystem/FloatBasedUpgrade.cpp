/*
 * Reads an upgrade of a number from data and extends its listed stages by fixed steps of value and
 * price. ReadFill turns the fill settings into a range of stages and calls Init, which writes
 * them. Running Init again gives the same stages, because it starts again from the unchanged stage
 * before the range.
 */
#include "game/UpgradeSystem/FloatBasedUpgrade.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "framework/Utility/TypeNames.h"
#include "framework/Utility/Utils.h"
#include "platform/Text/Format.h"

namespace UpgradeSystem::Core {
namespace {

constexpr float kWholeNumberTolerance = 0.01f;
constexpr int kMostStages = 1000;

} // namespace

void FloatBasedUpgrade::Init() {
    if (!fillAuto) return;
    if (fillStartPoint >= UpgradeCount()) fillStartPoint = std::max(UpgradeCount() - 1, 0);

    // This is a copy, so the resize below can't invalidate it. If the last listed stage is 1.5 for
    // 100, steps of 0.5 and 50 give 2.0 for 150, then 2.5 for 200.
    UpgradeStage<float> stage =
        fillStartPoint == 0 ? UpgradeStage<float>{initialValue, 0.0f} : Stage(fillStartPoint - 1);
    upgradeStage.resize(static_cast<std::size_t>(fillEndPoint));
    for (auto i = static_cast<std::size_t>(fillStartPoint); i < upgradeStage.size(); ++i) {
        stage.UpgradedValue += upgradeAddition;
        stage.Price += static_cast<float>(moneyAddition);
        upgradeStage[i] = stage;
    }
}

void FloatBasedUpgrade::Read(const DataNode& node) {
    node.AllowOnly({"type", "name", "icon", "persistent", "initialValue", "stages", "fill", "valueFormat",
                    "valueFormatMultiplier"});
    UpgradeName = node["name"].As<std::string>();
    node.Read("icon", UpgradeIcon);
    node.Read("persistent", PersistentBetweenLevels);
    node.Read("initialValue", initialValue);
    node.Read("stages", upgradeStage);
    node.Read("valueFormat", valueFormat);
    node.Read("valueFormatMultiplier", valueFormatMultiplier);
    // The fill comes last, since it continues from the stages and the initial value read above.
    if (const auto fill = node.Find("fill")) ReadFill(*fill);
}

float FloatBasedUpgrade::GetDistanceBetween(float a, float b) const {
    return std::abs(a - b);
}

std::string FloatBasedUpgrade::FormatValue(float value) const {
    // The multiplier is applied first, so the tolerance counts in shown units, not in those of the
    // raw value.
    return Format(valueFormat,
                  Utils::FormatClampIntegerIfTooClose(valueFormatMultiplier * value, kWholeNumberTolerance));
}

void FloatBasedUpgrade::ReadFill(const DataNode& node) {
    node.AllowOnly({"stageCount", "valueStep", "priceStep"});
    fillAuto = true;
    fillStartPoint = UpgradeCount();
    fillEndPoint = node["stageCount"].InRange(fillStartPoint + 1, kMostStages);
    upgradeAddition = node["valueStep"].As<float>();
    moneyAddition = node["priceStep"].InRange(0, std::numeric_limits<int>::max());
    // Init pulls a start point at or beyond the end of the list back to the last stage. Growing
    // the list first keeps the start where it is and the last listed stage intact.
    upgradeStage.resize(static_cast<std::size_t>(fillEndPoint));
    Init();
}

} // namespace UpgradeSystem::Core
