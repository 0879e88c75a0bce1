#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/PointerHandler.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// An element that can be clicked anywhere in its rectangle.
class Button final : public Component, public PointerHandler {
public:
    Event<> onClick;

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
};

} // namespace Platform
