#pragma once

#include <array>
#include <string_view>

#include "content/Prelude.h"

namespace Content {

inline constexpr std::array<std::string_view, 9> kGateFields{"stat", "value", "perHit",   "cover",  "health",
                                                             "move", "when",  "distance", "seconds"};
/// Makes a gate, which is half the road wide, fit one lane.
inline constexpr float kLaneGateScale = 0.66f;

} // namespace Content
