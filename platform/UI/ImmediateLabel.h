#pragma once

#include <span>
#include <string>

#include "platform/Core/Math.h"

namespace Platform {

/// A developer's line of text above every canvas, for one frame: show it again in each `OnFrame`.
struct ImmediateLabel {
    /// Unlike everywhere else, in screen pixels from the view's top left with y down.
    Rect area;
    std::string text;
    float fontSize = 24.0f;

    static void Show(ImmediateLabel label);
    /// Those shown in this frame.
    static std::span<const ImmediateLabel> Shown();
};

} // namespace Platform
