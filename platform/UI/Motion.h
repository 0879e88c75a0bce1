#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

/// A little life for an element, on real time. It begins anew each time it is enabled and owns the scale,
/// position or turn that it moves, which it puts back when it is disabled.
class Motion final : public Component {
public:
    enum class Kind {
        /// Once, up from `amount` less than its scale, overshooting.
        PopIn,
        /// Once, the opacity of the `PanelGroup`, image or label on its object.
        FadeIn,
        /// Swells by `amount` of its scale.
        Pulse,
        /// Up and down, or left and right, by `amount` reference pixels.
        Bob,
        Sway,
        /// Shakes by `amount` degrees, then rests.
        Wiggle,
        /// Clockwise by `amount` degrees.
        Spin,
    };

    Motion(Kind motionKind, float motionAmount, float motionSeconds)
        : kind(motionKind), amount(motionAmount), seconds(motionSeconds) {}

    Kind kind;
    float amount;
    /// Of the whole motion, or of one round of it.
    float seconds;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    bool RunsOnce() const { return kind == Kind::PopIn || kind == Kind::FadeIn; }
    /// At 1 every kind is at rest.
    void Show(float progress);

    float _progress = 0.0f;
    Vector3 _restPosition;
    Vector3 _restScale;
    Quaternion _restRotation;
    float _restOpacity = 1.0f;
};

} // namespace Platform
