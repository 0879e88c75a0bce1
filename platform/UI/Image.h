#pragma once

#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Tinted.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// How an image without a picture is drawn, in reference pixels.
struct Shape {
    /// At most half the shorter side, which makes a pill or a disc.
    float cornerRadius = 0.0f;
    float borderWidth = 0.0f;
    Color borderColor = Color::Hex(0x231942);
    /// Multiplies the colour toward the bottom edge.
    Color shade = kWhite;
    /// The height of a darker edge below the face, and how far the face is pressed down into it.
    float lip = 0.0f;
    float sink = 0.0f;
    /// The strength of a light rim along the top, in 0..1.
    float gloss = 0.0f;
    /// How far a soft shadow reaches out below it.
    float shadow = 0.0f;
};

/// A picture, or without one a plain colour, filling its element's rectangle.
class Image final : public Tinted {
public:
    Sprite sprite;
    Shape shape;
    /// The picture is fitted into the rectangle, not stretched.
    bool keepsAspect = true;
    /// Above 0, this share of the picture at each edge keeps a size of `sliceSize` and the rest stretches.
    float slice = 0.0f;
    float sliceSize = 16.0f;
    /// Above 0, the picture repeats in squares of this size, which `uvRect` shifts.
    float tileSize = 0.0f;
    /// The share that is shown, for progress bars.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The part of the picture that is shown; beyond 0..1 it repeats.
    Rect uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    /// 0 is full colour, 1 grey.
    float grayscale = 0.0f;
    /// A bright band sweeps across it now and then.
    bool shines = false;
    bool blocksPointer = false;
};

} // namespace Platform
