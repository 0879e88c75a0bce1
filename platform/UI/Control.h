#pragma once

#include "platform/Audio/Sound.h"
#include "platform/UI/PointerHandler.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// An element that the player operates, anywhere in its rectangle. One that is not interactable still
/// takes the press, and does nothing with it.
class Control : public Component, public PointerHandler {
public:
    /// Heard when it is clicked.
    Sound sound;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

private:
    bool _isInteractable = true;
};

} // namespace Platform
