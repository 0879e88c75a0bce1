#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// x is right, y up and z forward along the track. Angles are degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kRight{1.0f, 0.0f, 0.0f};
inline const Vector3 kUp{0.0f, 1.0f, 0.0f};
inline const Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr float kPi = 3.14159265358979f;

/// An axis-aligned rectangle; `position` is its bottom-left corner.
struct Rect {
    Vector2 position;
    Vector2 size;

    Vector2 Max() const { return position + size; }
    Vector2 Center() const { return position + size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= Max().x && point.y <= Max().y;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point `t` of the way from `from` to `to`, with `t` limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Equal but for rounding errors.
bool Approximately(float a, float b);
/// The unit vector in that direction, or zero for a vector too short to have one.
Vector3 Normalized(Vector3 vector);

/// Truncates toward zero. Saturates, and gives 0 for NaN.
int ToInt(double value);
/// Rounds halves to the even neighbour. Saturates, and gives 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Limits a wide result to the range of int, for sums and products that must not overflow.
int Saturate(std::int64_t value);

/// The rotation about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

} // namespace Platform
