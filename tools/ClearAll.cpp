/*
 * Erases all stored preferences in one call, with no confirmation step.
 */
#include "tools/ClearAll.h"

#include "platform/Storage/Prefs.h"

namespace Korvale::Tools {

void ClearAll::ClearAllData() {
    Prefs::DeleteAll();
}

} // namespace Korvale::Tools
