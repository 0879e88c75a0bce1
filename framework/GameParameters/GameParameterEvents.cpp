/*
 * Turns the request event into a plain function call. The callback writes to a local variable, so
 * it must run during the emit and not be kept for later.
 */
#include "framework/GameParameters/GameParameterEvents.h"

namespace Korvale::Varnel::Common {

std::optional<int> GameParamRequestEvent::AskInt(Sender sender, std::string_view parameterName) {
    std::optional<int> answer;
    const auto take = [&answer](const AnyValue& value) {
        if (const int* number = std::get_if<int>(&value)) answer = *number;
    };
    EventBus<GameParamRequestEvent>::Emit(sender, {std::string(parameterName), take});
    return answer;
}

} // namespace Korvale::Varnel::Common
