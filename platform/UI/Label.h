#pragma once

#include "platform/Text/TextLabel.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

/// Text on a screen. It shrinks rather than leave its element's rectangle.
class Label final : public TextLabel {
public:
    bool wraps = false;
};

} // namespace Platform
