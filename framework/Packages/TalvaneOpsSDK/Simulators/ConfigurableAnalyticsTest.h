#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common {

/// A button's target that emits one analytics event of text values.
class ConfigurableAnalyticsTest final : public Component {
public:
    std::string title;
    /// Paired by position; what has no partner is left out.
    std::vector<std::string> parameterNames;
    std::vector<std::string> parameters;

    void LaunchEvent() {
        ConfigurableEvent event{title};
        for (std::size_t i = 0; i < std::min(parameterNames.size(), parameters.size()); ++i) {
            event.parameters.emplace_back(parameterNames[i], parameters[i]);
        }
        EventBus<ConfigurableEvent>::Emit(this, event);
    }
};

} // namespace Korvale::Varnel::Common
