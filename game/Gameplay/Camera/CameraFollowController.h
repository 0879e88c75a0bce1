#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Keeps its object at the distance from a target that it had at first.
class CameraFollowController final : public Component {
public:
    Ref<SceneObject> target;
    /// Stops the following.
    bool isFinished = false;

    void MoveUp(Vector3 destination, float duration, SceneObject& lookTarget);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Vector3 _offset{0.0f};
};

/// Marks a camera meant for the second wand. The shooter shifts the runner's view by itself.
class SecondHandCamera final : public Component {
public:
    void CheckDualHand() {}
};

} // namespace Korvale::Game
