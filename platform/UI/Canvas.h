#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

/// The top of a screen's elements. It covers the view, measured in reference pixels: at least 540 wide
/// and 960 high. Elements are drawn in hierarchy order, and canvases by their sort order.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : sortOrder(order) {}

    int sortOrder;

    /// Screen pixels for each reference pixel.
    static float ScaleFactor();
};

} // namespace Platform
