#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

/// The top of a screen's elements. It covers the view, measured in reference pixels: at least 540 wide
/// and 960 high. Elements are drawn in hierarchy order, and canvases by their sort order.
/// One below another stands on its own: it covers the view too, and no mask above it counts.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : sortOrder(order) {}

    int sortOrder;

    /// Screen pixels for each reference pixel.
    static float ScaleFactor();
    /// The view in reference pixels.
    static Vector2 Size();
    /// The enabled ones, lowest first; of two with the same order, the one enabled first.
    static std::vector<const Canvas*> Sorted();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Platform
