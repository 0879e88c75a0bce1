#pragma once

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Ease.h"
#include "platform/Tween/TweenAnimation.h"

namespace Korvale::Game {

/// Something that, once triggered, flies ahead at the character's own speed and after a while rises away.
class FlyingObstacle : public Component {
public:
    /// Weaves a child object across the track.
    Ref<TweenPath> path;
    float disappearAfter = 0.0f;

    /// Flattens the path, so that it leaves the forward flight to this component.
    void SetPathZ();

protected:
    void OnFirstFrame() override;
    /// One frame of the flight. True for the first.
    bool KeepPace();
    Routine Disappear(float height, float duration, Ease ease);

    Ref<SceneObject> _player;
    bool _isTriggered = false;

private:
    float _moveSpeedZ = 0.0f;
    bool _triggeredOnce = false;
};

} // namespace Korvale::Game
