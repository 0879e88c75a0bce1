#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common::inline Utility {

enum class ComponentInitEventType { Created, Enabled, FirstFrame };

/// A component that does one thing at a chosen moment of its start-up.
class InitActionComponent : public Component {
public:
    ComponentInitEventType actionTime = ComponentInitEventType::FirstFrame;

protected:
    virtual void PerformAction() = 0;

private:
    void OnCreated() override { PerformAt(ComponentInitEventType::Created); }
    void OnEnabled() override { PerformAt(ComponentInitEventType::Enabled); }
    void OnFirstFrame() override { PerformAt(ComponentInitEventType::FirstFrame); }

    void PerformAt(ComponentInitEventType moment) {
        if (actionTime == moment) PerformAction();
    }
};

} // namespace Korvale::Varnel::Common::inline Utility
