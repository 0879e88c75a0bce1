/*
 * Turns presets and constant vibrations into pulses and sends them to the registered vibrator. A
 * Vibrator registers itself on construction and withdraws on destruction; without one, requests do
 * nothing. The output level is shared by the whole process, and Vibrate applies it to every
 * pattern on its way out.
 */
#include "platform/Audio/Haptics.h"

#include "platform/Audio/Vibrator.h"
#include "platform/Core/Math.h"

namespace Platform {
namespace {

constexpr float kLongestVibration = 10.0f;

Vibrator* vibrator = nullptr;
float outputLevel = 1.0f;
HapticPreset fallbackPreset = HapticPreset::LightImpact;

// Each pulse is amplitude, frequency and seconds. Success, for example, lasts 0.05 + 0.05 + 0.1 =
// 0.2 seconds with its pause.
std::vector<Pulse> PatternOf(HapticPreset preset) {
    constexpr Pulse kPause{0.0f, 0.0f, 0.05f};
    switch (preset) {
        case HapticPreset::Selection: return {{0.25f, 0.9f, 0.025f}};
        case HapticPreset::Success: return {{0.4f, 0.6f, 0.05f}, kPause, {0.9f, 0.8f, 0.1f}};
        case HapticPreset::Warning: return {{0.9f, 0.4f, 0.1f}, kPause, {0.5f, 0.4f, 0.06f}};
        case HapticPreset::Failure:
            return {{0.6f, 0.4f, 0.07f}, kPause, {0.9f, 0.3f, 0.07f}, kPause, {0.5f, 0.1f, 0.16f}};
        case HapticPreset::LightImpact: return {{0.35f, 0.7f, 0.04f}};
        case HapticPreset::MediumImpact: return {{0.65f, 0.5f, 0.07f}};
        case HapticPreset::HeavyImpact: return {{1.0f, 0.2f, 0.13f}};
        case HapticPreset::RigidImpact: return {{1.0f, 1.0f, 0.035f}};
        case HapticPreset::SoftImpact: return {{0.3f, 0.1f, 0.13f}};
    }
    return {};
}

void Vibrate(std::vector<Pulse> pattern) {
    // At level zero nothing is sent, so a pattern already playing is not replaced by a silent one.
    if (!vibrator || outputLevel <= 0.0f) return;
    for (Pulse& pulse : pattern) pulse.amplitude *= outputLevel;
    vibrator->Play(std::move(pattern));
}

} // namespace

Vibrator::Vibrator() {
    vibrator = this;
}

Vibrator::~Vibrator() {
    vibrator = nullptr;
}

void Haptics::PlayPreset(HapticPreset preset) {
    Vibrate(PatternOf(preset));
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    // With no vibrator at all the other branch is taken, where Vibrate drops the request.
    if (vibrator && !vibrator->HasConstantVibration()) {
        PlayPreset(fallbackPreset);
    } else if (duration > 0.0f) {
        // A request for 30 seconds is cut to 10, and amplitude is limited before the output level
        // scales it.
        Vibrate({{Clamp01(amplitude), Clamp01(frequency), std::min(duration, kLongestVibration)}});
    }
}

void Haptics::SetFallbackPreset(HapticPreset preset) {
    fallbackPreset = preset;
}

float HapticReceiver::OutputLevel() const {
    return outputLevel;
}

void HapticReceiver::SetOutputLevel(float level) {
    outputLevel = Clamp01(level);
}

} // namespace Platform
