#pragma once

#include "framework/Prelude.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Varnel::Common::inline Utility {

/// The timing and ease that content gives a tween.
struct BaseTweenSettings {
    /// Seconds, or with `speedBased` units a second.
    float duration = 0.0f;
    float delay = 0.0f;
    bool speedBased = false;
    /// Whether `curve` stands in for `ease`.
    bool customCurve = false;
    Ease ease = Ease::Linear;
    Curve curve;

    float Duration() const { return duration; }
    float Speed() const { return duration; }
    float TotalDuration() const { return duration + delay; }

    /// All but the duration, which the tween is started with.
    Tween ApplySettings(Tween tween) const {
        tween.SetDelay(delay);
        if (customCurve) {
            tween.SetEase(curve);
        } else {
            tween.SetEase(ease);
        }
        if (speedBased) tween.SetSpeedBased();
        return tween;
    }
};

} // namespace Korvale::Varnel::Common::inline Utility
