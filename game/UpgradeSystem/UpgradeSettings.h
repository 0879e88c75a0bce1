#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ModuleManagement/SingletonModule.h"
#include "game/Prelude.h"
#include "game/UpgradeSystem/Upgrade.h"
#include "platform/Data/DataNode.h"

namespace UpgradeSystem::Core {

/// Marks a field that holds an upgrade.
struct UpgradeAttribute {};

/// The game's upgrades, in the order in which they are applied.
class UpgradeSettings final : public SingletonModule<UpgradeSettings> {
public:
    std::vector<std::unique_ptr<Upgrade>> upgrades;

    /// The upgrade of that name, or null.
    Upgrade* Find(std::string_view upgradeName) const;

    /// "table" names the data asset that lists the upgrades.
    void Read(const DataNode& node) override;
};

} // namespace UpgradeSystem::Core
