#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/Configuration/StartupConfigurationPreset.h"
#include "framework/ModuleManagement/SingletonModule.h"

namespace Korvale::Varnel::Common::inline Configuration {

/// Sets the engine up from the preset for the running platform.
class StartupConfigurator final : public SingletonModule<StartupConfigurator> {
public:
    /// The first that applies is used: the platform's, the editor's, the fallback.
    std::map<std::string, StartupConfigurationPreset, std::less<>> platformPresets;
    std::optional<StartupConfigurationPreset> editorPreset;
    std::optional<StartupConfigurationPreset> fallbackPreset;

    void Read(const DataNode& node) override;

    /// Throws `VarnelCommonException` when the fallback is needed and not set.
    const StartupConfigurationPreset& ChoosePreset() const;
    static void ApplyPreset(const StartupConfigurationPreset& config);

private:
    void Init() override { ApplyPreset(ChoosePreset()); }
};

} // namespace Korvale::Varnel::Common::inline Configuration
