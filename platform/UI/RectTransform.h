#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

enum class Axis { Horizontal, Vertical };

/// An element's rectangle within its parent's, in reference pixels with y up. The object's local x and y
/// are the pivot's offset from the anchors, and its local scale and turn about z apply around the pivot,
/// so ordinary tweens and clips animate it. An element without one fills its parent.
class RectTransform final : public Component {
public:
    /// Shares of the parent's rectangle. Where they differ, the element stretches between them.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// Added to the distance between the anchors.
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Size() const;
    void SetSize(Vector2 size);

    /// In screen pixels: the box around the element, and its pivot.
    Rect ScreenRect() const;
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 position);
};

} // namespace Platform
