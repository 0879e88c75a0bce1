#pragma once

#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Tinted.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// A picture, or without one a plain colour, filling its element's rectangle.
class Image final : public Tinted {
public:
    Sprite sprite;
    /// The share that is shown, for progress bars.
    float fillAmount = 1.0f;
    /// The part of the picture that is shown; beyond 0..1 it repeats.
    Rect uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    /// 0 is full colour, 1 grey.
    float grayscale = 0.0f;
    /// A bright band sweeps across it now and then.
    bool shines = false;
    bool blocksPointer = false;
};

} // namespace Platform
