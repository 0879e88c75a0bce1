#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

/// Asks for a value. The table answers during the emit, with no value for a name that it lacks.
struct GameParamRequestEvent {
    std::string parameterName;
    Callback<const AnyValue&> outFunction;

    /// Emits a request and returns the answer if it is an integer.
    static std::optional<int> AskInt(Sender sender, std::string_view parameterName);

    SUMMARY_MEMBERS(parameterName, outFunction)
};

/// Asks the table to set a value.
struct GameParamChangeRequestEvent {
    std::string parameterName;
    AnyValue value;

    SUMMARY_MEMBERS(parameterName, value)
};

/// A tracked parameter was set.
struct GameParamChangedEvent {
    std::string parameterName;
    AnyValue value;

    SUMMARY_MEMBERS(parameterName, value)
};

} // namespace Korvale::Varnel::Common
