/*
 * Declares the news that a debug menu has opened or closed, each carrying the menu concerned.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/Utility/ObjectSummary.h"
#include "platform/Core/Ref.h"

namespace Korvale::Varnel::Common {

class DebugMenu;

struct DebugMenuOpenedEvent {
    // `Common::` is needed because the member has the same name as the class.
    Ref<Common::DebugMenu> DebugMenu;

    SUMMARY_MEMBERS(DebugMenu)
};

struct DebugMenuClosedEvent {
    Ref<Common::DebugMenu> DebugMenu;

    SUMMARY_MEMBERS(DebugMenu)
};

} // namespace Korvale::Varnel::Common
