#pragma once

#include "platform/Scene/SceneObject.h"
#include "platform/Tween/TweenState.h"

namespace Platform {

/// A swing that rides on top of an object's local pose and leaves that pose as it found it.
class Punch final : public TweenState {
public:
    enum class Channel { Position, Rotation, Scale };

    Punch(SceneObject& object, Channel channel, Vector3 punch, float duration, int vibrato, float elasticity);

private:
    friend class Unpunched;

    float Begin() override { return glm::length(_punch); }
    void Apply(float share) override;
    void OnKilled() override { SetSwing(0.0f); }

    void SetSwing(float swing);

    Ref<SceneObject> _object;
    Channel _channel;
    Vector3 _punch;
    float _swings;
    float _elasticity;
    /// The share of `_punch` that is shown now.
    float _swing = 0.0f;
};

/// While this lives, an object stands in the pose it has without its punches, so that a tween or a clip can
/// read and write that pose without taking a punch's swing for a part of it. It does not nest.
class Unpunched {
public:
    explicit Unpunched(SceneObject& object);
    ~Unpunched();
    Unpunched(const Unpunched&) = delete;
    Unpunched& operator=(const Unpunched&) = delete;

private:
    Vector3 Offset(Punch::Channel channel) const;

    SceneObject& _object;
};

} // namespace Platform
