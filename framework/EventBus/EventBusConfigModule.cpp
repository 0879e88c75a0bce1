/*
 * Copies the event buses' log switches from the module's data node. A new switch needs its key
 * both in the allowed list and in a read.
 */
#include "framework/EventBus/EventBusConfigModule.h"

#include "platform/Data/DataNode.h"

namespace Korvale::Varnel::Common {

void EventBusConfigModule::Read(const DataNode& node) {
    node.AllowOnly({"type", "LogEmit", "LogArguments", "LogAddListener", "LogRemoveListener"});
    node.Read("LogEmit", LogEmit);
    node.Read("LogArguments", LogArguments);
    node.Read("LogAddListener", LogAddListener);
    node.Read("LogRemoveListener", LogRemoveListener);
}

} // namespace Korvale::Varnel::Common
