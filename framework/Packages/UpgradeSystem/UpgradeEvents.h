#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/Utility/ObjectSummary.h"
#include "platform/Core/Callback.h"
#include "platform/Core/Color.h"

namespace Korvale::Varnel::UpgradeSystem::inline Events {

/// The manager's upgrade of that index now stands at a stage with these values.
struct ApplyUpgradeEvent {
    int upgradeID = 0;
    std::vector<float> values;

    SUMMARY_MEMBERS(upgradeID, values)
};

/// For a game that highlights an upgrade; the kit itself neither emits nor hears it.
struct HighlightUpgradeEvent {
    int upgradeId = 0;
    int level = 0;
    Color highlightColor;

    SUMMARY_MEMBERS(upgradeId, level, highlightColor)
};

/// For a game that asks for an upgrade by event; the kit itself neither emits nor hears it.
struct TryApplyUpgradeEvent {
    TryApplyUpgradeEvent(int id, Callback<> onSuccessful, Callback<int> onFailed,
                         std::vector<float> newValues)
        : upgradeID(id),
          values(std::move(newValues)),
          onUpgradeSuccessful(std::move(onSuccessful)),
          onUpgradeFailed(std::move(onFailed)) {}

    int upgradeID;
    std::vector<float> values;
    Callback<> onUpgradeSuccessful;
    Callback<int> onUpgradeFailed;

    SUMMARY_MEMBERS(upgradeID, values, onUpgradeSuccessful, onUpgradeFailed)
};

} // namespace Korvale::Varnel::UpgradeSystem::inline Events
