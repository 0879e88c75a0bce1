#pragma once

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Utility::MathUtility {

/// 0 for zero and for NaN.
inline int Sign(float f) {
    return static_cast<int>(f > 0.0f) - static_cast<int>(f < 0.0f);
}

inline float InverseLerpUnclamped(float min, float max, float val) {
    return (val - min) / (max - min);
}

} // namespace Korvale::Varnel::Common::inline Utility::MathUtility
