#pragma once

#include "platform/Scene/Component.h"

namespace Platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Vibration, sent to a device where there is one.
namespace Haptics {

void PlayPreset(HapticPreset preset);
/// Amplitude and frequency in 0..1, for `duration` seconds.
void PlayConstant(float amplitude, float frequency, float duration);
/// What a device without constant vibration plays in its place.
void SetFallbackPreset(HapticPreset preset);

} // namespace Haptics

/// The scene's control over the strength of all vibration.
class HapticReceiver final : public Component {
public:
    float OutputLevel() const;
    void SetOutputLevel(float level);
};

} // namespace Platform
