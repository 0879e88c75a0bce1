/*
 * Scalar, vector and rotation helpers that settle the cases where the bare formula would divide by
 * zero or overflow. Normalized gives zero for a vector without a usable direction, and AngleAxis
 * and LookRotation test for that zero before they build a rotation. Degrees are turned into
 * radians only inside.
 */
#include "platform/Core/Math.h"

#include <limits>

namespace Platform {

namespace {

constexpr float kTinyLength = 1e-6f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding errors just below zero would otherwise read as a full turn.
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // Falling ranges work too: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target
                                                  : current + std::copysign(maxDelta, target - current);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    if (glm::distance(current, target) <= maxDistance) return target;
    return current + Normalized(target - current) * maxDistance;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000. The tiny second term is
    // there for two zeros, which the strict comparison would otherwise call unequal.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      8.0f * std::numeric_limits<float>::denorm_min());
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector3(0.0f);
}

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    // The clamp must come before the cast, since casting a value outside the range of int is
    // undefined.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor turns first. ToEuler takes the angles apart by this same order, so the
    // two must change together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // axes[2] is where forward ends up. A positive pitch tips it down, hence the minus; a pitch of
    // -30 is returned as 330.
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, the turns about y and z are one and the same.
    if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0.0f) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0.0f)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // With forward parallel to up the cross product vanishes. Any sideways axis will do then:
    // kRight without its part along z, or one built from kUp when z itself lies close to kRight.
    if (x == Vector3(0.0f))
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this goes a third of the way.
    return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; taking w without its sign keeps the
    // result in 0..180.
    return glm::degrees(2.0f * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const Vector3 normal = glm::cross(from, to);
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    // The axis decides only the sign: from kForward to kRight is +90 about kUp and -90 about -kUp.
    return glm::dot(normal, axis) < 0.0f ? -angle : angle;
}

} // namespace Platform
