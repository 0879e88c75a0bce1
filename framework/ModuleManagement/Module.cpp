/*
 * The default reading of a registry entry, for modules that have no settings.
 */
#include "framework/ModuleManagement/Module.h"

#include "platform/Data/DataNode.h"

namespace Korvale::Varnel::Common::inline ModuleManagement {

void Module::Read(const DataNode& node) {
    node.AllowOnly({"type"});
}

} // namespace Korvale::Varnel::Common::inline ModuleManagement
