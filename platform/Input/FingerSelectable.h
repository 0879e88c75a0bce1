#pragma once

#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Platform {

/// Lets a `FingerPicker` select its object by the object's collider, for as long as the finger stays down.
class FingerSelectable final : public Component {
public:
    Event<> onSelected;
    Event<> onDeselected;
};

} // namespace Platform
