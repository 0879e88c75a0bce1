/*
 * Turns progress into eased progress, reads easings by name, and evaluates keyed curves. Each
 * family supplies just its "in" form, and `Evaluate` derives the others by mirroring it. The order
 * of the two tables must match that of the enumerators, since both evaluation and name lookup do
 * arithmetic on it.
 */
#include "platform/Tween/Ease.h"

#include <array>
#include <string_view>

#include "platform/Core/Math.h"
#include "platform/Data/DataNode.h"

namespace Platform {

namespace {

float Sine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 until t passes 1.7 / 2.7, about 0.63, and then rises to exactly 1.
float Back(float t) {
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1.0f) * t - kPull);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10.0f;
    const float left = 1.0f - t;
    // The swing halves with every tenth of progress. At t = 0 it is still about -0.0005, which
    // `Evaluate` hides by returning 0 there.
    return std::exp2(-kHalvings * left) * std::cos(left * 2.0f * kPi / kPeriod);
}

/// Arcs that each are half as wide and a quarter as high as the next; the last one is cut at its top.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    float x = (1.0f - t) * kSpan;
    float halfWidth = 1.0f;
    // Each turn moves x to the centre of the next smaller arc. For t = 0.5, x is 1.375, which
    // becomes -0.125 in the arc of half width 0.5, giving 0.25 - 0.0156 = 0.234.
    while (x > halfWidth && halfWidth > 0.125f) {
        x -= halfWidth * 1.5f;
        halfWidth *= 0.5f;
    }
    return halfWidth * halfWidth - x * x;
}

/// A family's "in" form; its other two are mirrored from that.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// Both in the order of the enumerators after `Linear`.
constexpr std::array<Family, 6> kFamilies{{{"Sine", Sine},
                                           {"Quad", Quad},
                                           {"Cubic", Cubic},
                                           {"Back", Back},
                                           {"Elastic", Elastic},
                                           {"Bounce", Bounce}}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

} // namespace

float Evaluate(Ease ease, float progress) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(progress > 0.0f)) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return progress;

    // `OutCubic` is 8, so its index is 7: 7 / 3 picks family 2, Cubic, and 7 % 3 picks form 1,
    // Out.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / kForms.size()).in;
    switch (index % kForms.size()) {
        case 0: return in(progress);
        case 1: return 1.0f - in(1.0f - progress);
        default:
            // Two half-size copies meet at the middle: Quad at 0.75 gives 1 - 0.25 * 0.5 = 0.875.
            return progress < 0.5f ? in(progress * 2.0f) * 0.5f : 1.0f - in(2.0f - progress * 2.0f) * 0.5f;
    }
}

Ease ReadEase(const DataNode& node) {
    const auto name = node.As<std::string>();
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            if (name == std::string(form).append(family.name)) return static_cast<Ease>(index);
            ++index;
        }
    }
    node.FailUnknown("ease");
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Finds the first key strictly later than the time, so the span below is above zero even where
    // keys share a time; there the last of them takes over.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    // This is the slope part of a cubic Hermite curve. Slopes are per unit of time, hence the
    // span: with an outgoing slope of 1, an incoming one of 0 and a span of 2, the middle is
    // raised by 0.25.
    const float bulge = t * (1.0f - t) * span * (previous.outSlope * (1.0f - t) - next->inSlope * t);
    return Lerp(previous.value, next->value, t * t * (3.0f - 2.0f * t)) + bulge;
}

} // namespace Platform
