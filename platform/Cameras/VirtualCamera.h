#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

/// A point of view that the `Camera` takes while it has the highest priority.
class VirtualCamera final : public Component {
public:
    int priority = 0;
    float fieldOfView = 60.0f;
    /// With a target, the object keeps this offset from it along the world's axes.
    Ref<SceneObject> follow;
    Vector3 followOffset;
    /// Seconds of lag behind the target on each axis.
    Vector3 damping;
    /// With a target, the object turns toward it; without, it keeps its own rotation.
    Ref<SceneObject> lookAt;
    /// Seconds that the blend into this view takes; 0 cuts.
    float blendTime = 0.6f;

private:
    friend class Camera;

    /// Moves every virtual camera and returns the one of highest priority, of equals the one enabled first.
    static VirtualCamera* UpdateAll(float delta);

    void OnEnabled() override;
    void OnDisabled() override;

    void Update(float delta);

    Roster<VirtualCamera>::Seat _seat;
    /// Until time has passed, it stands at its offset without lag.
    bool _hasRun = false;
};

} // namespace Platform
