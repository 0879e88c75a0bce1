/*
 * Computes the value of one channel at a moment of a clip, from its keys or from a formula.
 */
#include "platform/Animation/ChannelMotion.h"

#include "platform/Core/Math.h"

namespace Platform {

namespace {

float KeyedValue(const std::vector<ChannelMotion::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ChannelMotion::Key::time);
    // Before the first key its value holds, and after the last key that one's.
    if (next == keys.begin()) return next->value;
    const ChannelMotion::Key& previous = *(next - 1);
    if (next == keys.end() || next->isStep) return previous.value;
    // The divisor is above 0, as the next key lies strictly after the time and the previous one
    // does not.
    const float share = Evaluate(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * share;
}

} // namespace

float ChannelMotion::At(float time, float length, double played) const {
    if (form == Form::Keys) return KeyedValue(keys, time);
    // Uses the time through all loops, so a spin does not jump back when the clip repeats.
    if (form == Form::Spin) return around + static_cast<float>(amount * played);

    const float turns = cycles * time / length + phase;
    const float swing = form == Form::Wave ? std::sin(turns * 2.0f * kPi) : std::abs(std::sin(turns * kPi));
    return around + amount * swing * (decays ? 1.0f - time / length : 1.0f);
}

} // namespace Platform
