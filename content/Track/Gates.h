#pragma once

#include <array>
#include <string_view>

#include "content/Prelude.h"

namespace Content {

inline constexpr std::array<std::string_view, 10> kGateFields{
    "stat", "value", "perHit", "logsOnly", "cover", "health", "move", "when", "distance", "seconds"};
/// Makes a gate, which is half the road wide, fit one lane.
inline constexpr float kLaneGateScale = 0.66f;

} // namespace Content
