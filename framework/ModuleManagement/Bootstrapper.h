#pragma once

#include "framework/ModuleManagement/ModuleRegistry.h"

namespace Korvale::Varnel::Common::inline ModuleManagement::Bootstrapper {

/// The start hook: boots the modules before the first scene loads.
inline void Bootstrap() {
    ModuleRegistry::Load().Bootstrap();
}

} // namespace Korvale::Varnel::Common::inline ModuleManagement::Bootstrapper
