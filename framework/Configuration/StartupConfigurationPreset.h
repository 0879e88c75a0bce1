#pragma once

#include <string_view>

#include "framework/Prelude.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Varnel::Common::inline Configuration {

/// How the engine is set up on one platform.
struct StartupConfigurationPreset final {
    static constexpr std::string_view TypeName = "StartupConfigurationPreset";
    static constexpr std::string_view MenuName = "Korvale/StartupConfigurationPreset";

    /// Frames a second.
    int TargetFrameRate = 0;

    void Read(const DataNode& node) {
        node.AllowOnly({"TargetFrameRate"});
        TargetFrameRate = node["TargetFrameRate"].As<int>();
    }
};

} // namespace Korvale::Varnel::Common::inline Configuration
