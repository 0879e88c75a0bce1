#pragma once

#include "framework/PrefsUtils/PrefsEntry.h"

namespace Korvale::Varnel::Common::inline Core {

/// The keys under which the framework keeps its own lasting state.
struct PrefsGateway {
    struct LevelManagement {
        /// The list position of the level won last.
        static const PrefsEntryInt& LastSuccessfulLevelIndex();
        /// Whether the level at the end of the list has ever been won.
        static const PrefsEntryBool& DidCompleteAtLeastOnce();
        static const PrefsEntryInt& LastSuccessfulVirtualLevelIndex();
    };
};

} // namespace Korvale::Varnel::Common::inline Core
