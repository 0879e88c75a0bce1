#pragma once

#include "framework/Packages/UpgradeSystem/ScriptableUpgrade.h"

namespace Korvale::Varnel::UpgradeSystem {

/// How far one upgrade has been raised.
class UpgradeState {
public:
    static constexpr int START_STAGE = 0;

    /// The definition must outlive it.
    explicit UpgradeState(const ScriptableUpgrade& definition) : data(&definition) {}

    const ScriptableUpgrade& Data() const { return *data; }
    int Stage() const { return stage; }
    std::vector<float> GetValue() const { return data->GetValue(stage); }
    float NextPrice() const { return data->GetPrice(stage + 1); }

    /// A stored stage that the upgrade does not have counts as the nearest that it has.
    void Load();
    void Save() const;
    /// Changes nothing at the last stage.
    void ApplyUpgrade();

private:
    int LastStage() const;

    const ScriptableUpgrade* data;
    int stage = START_STAGE;
};

} // namespace Korvale::Varnel::UpgradeSystem
