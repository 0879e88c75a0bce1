#pragma once

#include <limits>

#include "framework/Prelude.h"
#include "platform/Core/Math.h"

namespace Korvale::Varnel::Common::inline Utility::Vector3Utility {

inline const Vector3 MinValue{std::numeric_limits<float>::lowest()};
inline const Vector3 MaxValue{std::numeric_limits<float>::max()};

inline Vector3 Divide(Vector3 a, Vector3 b) {
    return a / b;
}

/// A random point inside the unit disc of the horizontal plane, so at most 1 long.
Vector3 GetRandomXZUnit();

} // namespace Korvale::Varnel::Common::inline Utility::Vector3Utility
