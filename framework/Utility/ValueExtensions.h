#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "platform/Core/Color.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Layer.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {

// Vectors and colours

inline Vector3 WithX(Vector3 vector, float value) {
    return {value, vector.y, vector.z};
}
inline Vector3 WithY(Vector3 vector, float value) {
    return {vector.x, value, vector.z};
}
inline Vector3 WithZ(Vector3 vector, float value) {
    return {vector.x, vector.y, value};
}
inline Vector3 OnlyX(Vector3 vector) {
    return {vector.x, 0.0f, 0.0f};
}
inline Vector3 OnlyY(Vector3 vector) {
    return {0.0f, vector.y, 0.0f};
}
inline Vector3 OnlyZ(Vector3 vector) {
    return {0.0f, 0.0f, vector.z};
}
inline Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Where the limits cross, `min` is tested first.
Vector2 Clamp(Vector2 vector, float min, float max);
Vector2 ClampNeg1Pos1(Vector2 vector);

// Numbers

/// Never steps past zero, nor away from it.
float MoveTowardsZero(float value, float delta);
float MoveTowards(float value, float target, float delta);

/// None of these four clamps.
float ConvertRange(float value, float curMin, float curMax, float newMin, float newMax);
float ConvertRangeFrom01(float value, float newMin, float newMax);
float ConvertRangeTo01(float value, float curMin, float curMax);
float NormalizeRange(float value, float curMin, float curMax);

/// From 0 up to but not including |mod|, whatever the signs. Throws `VarnelCommonException` for a `mod` of 0.
int ModuloNonNegative(int num, int mod);
float ModuloNonNegative(float num, float mod);

bool ContainsLayerRaw(LayerMask mask, int rawLayer);
bool ContainsLayerShifted(LayerMask mask, std::uint32_t shiftedLayer);

// Texts

/// Seconds as "01:05".
std::string FormatTimer(float value);
/// "+3", "0", "-2.5".
std::string ToNumberWithSign(int value);
std::string ToNumberWithSign(float value);
std::string ToNumberWithSign(double value);
/// The text up to the first `phrase`, or all of it.
std::string Before(std::string_view text, std::string_view phrase);

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
