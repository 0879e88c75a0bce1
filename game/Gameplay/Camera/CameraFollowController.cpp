/*
 * Holds a fixed offset to the target until told to stop, and can fly the object elsewhere while it
 * watches something.
 */
#include "game/Gameplay/Camera/CameraFollowController.h"

#include "platform/Tween/Tweens.h"

namespace Korvale::Game {

// Set isFinished before the flight, or OnLateFrame overwrites the tweened position.
void CameraFollowController::MoveUp(Vector3 destination, float duration, SceneObject& lookTarget) {
    const auto look = [this, watched = Ref<SceneObject>(lookTarget)] {
        if (watched) Object().LookAt(watched->Position());
    };
    Tweens::Move(Object(), destination, duration).SetEase(Ease::InCubic).OnUpdate({*this, look});
}

void CameraFollowController::OnFirstFrame() {
    _offset = target->Position() - Object().Position();
}

void CameraFollowController::OnLateFrame() {
    if (!isFinished) Object().SetPosition(target->Position() - _offset);
}

} // namespace Korvale::Game
