#pragma once

#include "platform/Scene/Component.h"

namespace Platform {

/// Nothing at or below its element is seen or pressed outside that element's rectangle.
class Mask final : public Component {};

} // namespace Platform
