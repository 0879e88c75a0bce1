#pragma once

#include "framework/ModuleManagement/SingletonModule.h"

namespace Korvale::Varnel::Common {

/// What the event buses write to the log. It must be registered before any bus is used.
class EventBusConfigModule final : public SingletonModule<EventBusConfigModule> {
public:
    bool LogEmit = true;
    /// Adds the event's members to each emit's line.
    bool LogArguments = false;
    bool LogAddListener = false;
    bool LogRemoveListener = false;

    void Read(const DataNode& node) override;
};

} // namespace Korvale::Varnel::Common
