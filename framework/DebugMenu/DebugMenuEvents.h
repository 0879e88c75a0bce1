#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Ref.h"

namespace Korvale::Varnel::Common {

class DebugMenu;

struct DebugMenuOpenedEvent {
    Ref<Common::DebugMenu> DebugMenu;
};

struct DebugMenuClosedEvent {
    Ref<Common::DebugMenu> DebugMenu;
};

} // namespace Korvale::Varnel::Common
