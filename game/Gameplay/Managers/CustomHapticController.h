/*
 * Holds one object's vibration settings and the method that plays them.
 */
#pragma once

#include "game/Prelude.h"
#include "platform/Audio/Haptics.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

enum class HapticPlayType { Preset, Continuous };

/// An object's own vibration.
class CustomHapticController final : public Component {
public:
    HapticPlayType hapticPlayType = HapticPlayType::Preset;
    // Used by both kinds; for `Continuous` it is the fallback, and the three values below count
    // only there.
    HapticPreset presetType = HapticPreset::LightImpact;
    float amplitude = 0.7f;
    float freq = 0.7f;
    float duration = 0.1f;

    void PlayHaptic() const;
};

} // namespace Korvale::Game
