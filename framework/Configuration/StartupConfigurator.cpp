/*
 * Reads the presets from data, picks one for the running platform and applies its frame rate.
 * `Init` does the choosing and applying, so the data must have been read by then. The presets are
 * held by value, and the chosen one is returned as a reference into this object.
 */
#include "framework/Configuration/StartupConfigurator.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"

namespace Korvale::Varnel::Common::inline Configuration {

void StartupConfigurator::Read(const DataNode& node) {
    node.AllowOnly({"type", "platformPresets", "editorPreset", "fallbackPreset"});
    if (const auto presets = node.Find("platformPresets")) {
        // The field name is the key, and has to equal what `Application::PlatformName()` returns
        // for the preset to be found.
        for (const auto& [platform, preset] : presets->Fields()) platformPresets[platform].Read(preset);
    }
    node.Read("editorPreset", editorPreset);
    node.Read("fallbackPreset", fallbackPreset);
}

const StartupConfigurationPreset& StartupConfigurator::ChoosePreset() const {
    if (const auto found = platformPresets.find(Application::PlatformName());
        found != platformPresets.end()) {
        Log::Info("StartupConfigurator: using platform preset for {}", found->first);
        return found->second;
    }
    // Reached only when the platform has no entry, so a platform preset wins even inside the
    // editor.
    if (Application::IsEditor() && editorPreset) {
        Log::Info("StartupConfigurator: using editorPreset");
        return *editorPreset;
    }
    Log::Warning("StartupConfigurator: using fallbackPreset");
    if (!fallbackPreset) throw VarnelCommonException("StartupConfigurator: fallbackPreset is not set.");
    return *fallbackPreset;
}

void StartupConfigurator::ApplyPreset(const StartupConfigurationPreset& config) {
    Application::SetTargetFrameRate(config.TargetFrameRate);
}

} // namespace Korvale::Varnel::Common::inline Configuration
