/*
 * Small conversions on vectors, numbers, layer masks and texts that keep no state. Several build
 * on one another: `MoveTowards` shifts its target to zero and uses `MoveTowardsZero`, and the raw
 * layer test wraps its index with `ModuloNonNegative`. Both modulo overloads reject a zero divisor
 * before they compute.
 */
#include "framework/Utility/ValueExtensions.h"

#include "framework/Core/Exceptions.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {
namespace {

constexpr float kSecondsPerMinute = 60.0f;

template <class Number>
void RequireDivisor(Number mod) {
    if (mod != 0) return;
    throw VarnelCommonException::FromArgumentOutOfRange(
        "mod", mod, "Right-hand side operand a modulo operation cannot be 0.");
}

template <class Number>
std::string WithSign(Number value) {
    if (value == 0) return "0";
    // A negative number brings its own minus.
    return (value > 0 ? "+" : "") + ToText(value);
}

} // namespace

Vector2 Clamp(Vector2 vector, float min, float max) {
    // `std::clamp` is undefined for crossed limits. Here, limits of 5 and 1 turn 3 into 5 and 7
    // into 1.
    const auto clamp = [=](float value) { return value < min ? min : std::min(value, max); };
    return {clamp(vector.x), clamp(vector.y)};
}

Vector2 ClampNeg1Pos1(Vector2 vector) {
    return Clamp(vector, -1.0f, 1.0f);
}

float MoveTowardsZero(float value, float delta) {
    // A negative delta becomes 0, and the step is at most the distance to zero: -3 with a delta of
    // 5 moves by 3.
    const float step = std::clamp(delta, 0.0f, std::abs(value));
    const float moved = value < 0.0f ? value + step : value - step;
    return Approximately(moved, 0.0f) ? 0.0f : moved;
}

float MoveTowards(float value, float target, float delta) {
    // From 10 towards 4 by 2, the offset 6 shrinks to 4 and the result is 8.
    return MoveTowardsZero(value - target, delta) + target;
}

float ConvertRange(float value, float curMin, float curMax, float newMin, float newMax) {
    // The current range must have a width, since it is the divisor.
    return (value - curMin) * (newMax - newMin) / (curMax - curMin) + newMin;
}

float ConvertRangeFrom01(float value, float newMin, float newMax) {
    return (newMax - newMin) * value + newMin;
}

float ConvertRangeTo01(float value, float curMin, float curMax) {
    return (value - curMin) / (curMax - curMin);
}

float NormalizeRange(float value, float curMin, float curMax) {
    return ConvertRangeTo01(value, curMin, curMax);
}

int ModuloNonNegative(int num, int mod) {
    RequireDivisor(mod);
    // In 64 bits, neither the absolute value of the smallest `int` nor the sum below can overflow.
    const std::int64_t size = std::abs(std::int64_t{mod});
    return static_cast<int>((num % size + size) % size);
}

float ModuloNonNegative(float num, float mod) {
    RequireDivisor(mod);
    // `fmod` keeps the sign of `num`, so -1 with 5 gives -1, then 4. The outer call brings sums of
    // |mod| or more back into range.
    return std::fmod(std::fmod(num, mod) + std::abs(mod), mod);
}

bool ContainsLayerRaw(LayerMask mask, int rawLayer) {
    return mask.Contains(ModuloNonNegative(rawLayer, kLayerCount));
}

bool ContainsLayerShifted(LayerMask mask, std::uint32_t shiftedLayer) {
    // Every given bit must be in the mask, so 0 passes.
    return (mask.bits & shiftedLayer) == shiftedLayer;
}

std::string FormatTimer(float value) {
    const float seconds = std::max(value, 0.0f);
    return Format("{0:00}:{1:00}", FloorToInt(seconds / kSecondsPerMinute),
                  FloorToInt(std::fmod(seconds, kSecondsPerMinute)));
}

std::string ToNumberWithSign(int value) {
    return WithSign(value);
}

std::string ToNumberWithSign(float value) {
    return WithSign(value);
}

std::string ToNumberWithSign(double value) {
    return WithSign(value);
}

std::string Before(std::string_view text, std::string_view phrase) {
    // A missing phrase yields `npos`, which `substr` reads as no limit.
    return std::string(text.substr(0, text.find(phrase)));
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
