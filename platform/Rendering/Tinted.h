#pragma once

#include "platform/Core/Color.h"
#include "platform/Scene/Component.h"

namespace Platform {

/// Anything with one colour that tweens and clips can tint and fade, in the world or on a screen.
class Tinted : public Component {
public:
    Color color = kWhite;
};

} // namespace Platform
