#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common::inline Utility {

/// Hands its object's trigger contacts to whatever content wires to them.
class TriggerEventAdapter final : public Component {
public:
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;

private:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter(other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit(other); }
};

} // namespace Korvale::Varnel::Common::inline Utility
