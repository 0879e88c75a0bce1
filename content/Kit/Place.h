#pragma once

#include "content/Kit/Style.h"
#include "platform/UI/RectTransform.h"

namespace Content::Kit {

/// Where an element stands in its parent. Offsets run right and up. The pivot is the element's middle
/// unless another is asked for, so whatever scales or turns it does so in place.
struct Place {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 sizeDelta;
    Vector2 position;
    Vector2 pivot{0.5f, 0.5f};

    /// The same rectangle about another pivot.
    Place WithPivot(Vector2 share) const;
    /// Gives the object a `RectTransform` if it has none.
    RectTransform& ApplyTo(SceneObject& object) const;
};

/// Of that size and with its middle on a share of the parent's rectangle.
Place At(Vector2 share, Vector2 size, Vector2 offset = {});
/// Of that size, for a child that a row, column, grid or list places.
Place Sized(float width, float height);

// Of that size and flush with the named edge or corner: `TopRight({64, 64}, {-16, -16})`.
Place Center(Vector2 size, Vector2 offset = {});
Place Top(Vector2 size, Vector2 offset = {});
Place Bottom(Vector2 size, Vector2 offset = {});
Place Left(Vector2 size, Vector2 offset = {});
Place Right(Vector2 size, Vector2 offset = {});
Place TopLeft(Vector2 size, Vector2 offset = {});
Place TopRight(Vector2 size, Vector2 offset = {});
Place BottomLeft(Vector2 size, Vector2 offset = {});
Place BottomRight(Vector2 size, Vector2 offset = {});

// Stretched with the parent, less margins that run inward.
Place Fill(float margin = 0.0f);
Place Fill(float left, float top, float right, float bottom);
Place TopStrip(float height, float fromTop = 0.0f, float sideMargin = 0.0f);
Place BottomStrip(float height, float fromBottom = 0.0f, float sideMargin = 0.0f);

} // namespace Content::Kit
