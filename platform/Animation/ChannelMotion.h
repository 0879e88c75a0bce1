#pragma once

#include <vector>

#include "platform/Tween/Ease.h"

namespace Platform {

/// How one number changes along a clip.
struct ChannelMotion {
    enum class Form { Keys, Wave, Hop, Spin };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Leads to this key.
        Ease ease = Ease::InOutSine;
        bool isStep = false;
    };

    Form form = Form::Keys;
    /// In order of time; a constant is one key.
    std::vector<Key> keys;
    /// The amplitude, or for a spin the change in a second.
    float amount = 0.0f;
    float around = 0.0f;
    float cycles = 1.0f;
    float phase = 0.0f;
    bool decays = false;

    /// `time` lies within the clip's `length`, while `played` goes on through its loops.
    float At(float time, float length, double played) const;
};

} // namespace Platform
