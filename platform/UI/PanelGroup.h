#pragma once

#include "platform/Rendering/Tinted.h"

namespace Platform {

/// Switches for every element at and below its object. Its colour multiplies theirs, so `color.a` is the
/// opacity of the whole group.
class PanelGroup final : public Tinted {
public:
    bool blocksPointer = true;
    bool isInteractable = true;
    /// 0 is full colour, 1 grey.
    float grayscale = 0.0f;
};

} // namespace Platform
