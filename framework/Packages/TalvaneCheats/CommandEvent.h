#pragma once

#include <string>
#include <vector>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

/// A developer's command line. Each listener looks at word 0 itself and ignores a line that is too short.
struct CommandEvent {
    std::vector<std::string> parameters;

    SUMMARY_MEMBERS(parameters)
};

} // namespace Korvale::Varnel::Common
