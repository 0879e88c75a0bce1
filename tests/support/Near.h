/*
 * Compares points by their distance in GoogleMock assertions, and prints them readably when one
 * fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/Core/Math.h"

namespace glm {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the vector's namespace.
inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

} // namespace glm

namespace Testing {

MATCHER_P2(IsWithin, tolerance, point, "") {
    return glm::distance(arg, point) <= tolerance;
}

/// Matches a `Vector3`.
inline auto IsNear(Platform::Vector3 point, float tolerance = 1e-3f) {
    return IsWithin(tolerance, point);
}

} // namespace Testing
