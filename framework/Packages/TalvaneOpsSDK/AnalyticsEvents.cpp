/*
 * Builds an event from a flat list of names and values and emits it with no sender, even when no
 * pair was usable.
 */
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"

#include <cstdio>

namespace Korvale::Varnel::Common {

void ConfigurableEvent::Send(std::string title, const std::vector<AnyValue>& parameterDefinitions) {
    ConfigurableEvent event{std::move(title)};
    // Steps of two keep later pairs aligned after a bad one: {"a", 1, 5, 2, "b"} keeps only a = 1
    // and prints two notices.
    for (std::size_t i = 0; i < parameterDefinitions.size(); i += 2) {
        const auto* name = std::get_if<std::string>(&parameterDefinitions[i]);
        if (name && i + 1 < parameterDefinitions.size() && !IsNull(parameterDefinitions[i + 1])) {
            event.parameters.emplace_back(*name, parameterDefinitions[i + 1]);
        } else {
            std::puts("ConfigurableEvent: Invalid argument pair.");
        }
    }
    EventBus<ConfigurableEvent>::Emit(nullptr, event);
}

} // namespace Korvale::Varnel::Common
