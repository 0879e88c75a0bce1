#pragma once

#include "framework/Prelude.h"

// The cheat package spreads over three namespaces; this makes the framework and the package visible in them.

namespace Korvale::Common::Cheat {
using namespace Varnel::Common;
using namespace Varnel::Cheats;
} // namespace Korvale::Common::Cheat

namespace Korvale::Common::Cheats {
using namespace Cheat;
} // namespace Korvale::Common::Cheats
