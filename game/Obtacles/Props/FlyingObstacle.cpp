/*
 * Holds the flight that derived obstacles share: they call KeepPace once a frame while triggered
 * and start Disappear for the exit. The player's forward speed is read once, on the first frame.
 */
#include "game/Obtacles/Props/FlyingObstacle.h"

#include "game/Core/OwnSound.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Time.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {

void FlyingObstacle::SetPathZ() {
    for (Vector3& waypoint : path->waypoints) waypoint.z = path->Object().LocalPosition().z;
}

void FlyingObstacle::OnFirstFrame() {
    _player = FindWithTag(Tags::kPlayer);
    _moveSpeedZ = _player->Get<PlayerRunController>().moveForwardSpeed;
    SetPathZ();
}

bool FlyingObstacle::KeepPace() {
    // The exchange returns the old flag, so only the first call plays the sound and reports true.
    const bool isFirst = !std::exchange(_triggeredOnce, true);
    if (isFirst) PlayOwnSound(*this);
    Object().Translate(kForward * (_moveSpeedZ * Time::Delta()));
    return isFirst;
}

Routine FlyingObstacle::Disappear(float height, float duration, Ease ease) {
    co_await Seconds(disappearAfter);
    // The height counts from where the object is after the wait: from y 2, a height of 15 ends at
    // 17.
    Tweens::MoveY(Object(), Object().Position().y + height, duration).SetEase(ease).OnComplete(*this, [this] {
        Destroy(Object());
    });
}

} // namespace Korvale::Game
