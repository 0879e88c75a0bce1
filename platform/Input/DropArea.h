#pragma once

#include "platform/Core/Event.h"
#include "platform/Input/Input.h"
#include "platform/Scene/Component.h"

namespace Platform {

/// Lets the `DropArea` below its object hear that a finger has let go of it.
class Droppable final : public Component {};

/// Takes what is let go above its object's collider, unless another area lies above this one.
class DropArea final : public Component {
public:
    Event<SceneObject&, const PointerInput&> onDropped;
};

} // namespace Platform
