/*
 * Creates each entry on first use and hands out the same object from then on.
 */
#include "framework/Core/PrefsGateway.h"

namespace Korvale::Varnel::Common::inline Core {

const PrefsEntryInt& PrefsGateway::LevelManagement::LastSuccessfulLevelIndex() {
    // The key identifies the stored value, so renaming it would cut players off from their saved
    // progress. The -1 cannot be mistaken for the first level, whose index is 0.
    static const PrefsEntryInt entry("Korvale.Varnel.Common__LastSuccessfulLevelIndex", -1);
    return entry;
}

const PrefsEntryBool& PrefsGateway::LevelManagement::DidCompleteAtLeastOnce() {
    static const PrefsEntryBool entry("Korvale.Varnel.Common__DidCompleteAtLeastOnce");
    return entry;
}

const PrefsEntryInt& PrefsGateway::LevelManagement::LastSuccessfulVirtualLevelIndex() {
    static const PrefsEntryInt entry("Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex", -1);
    return entry;
}

} // namespace Korvale::Varnel::Common::inline Core
