/*
 * Moves the character each frame: forward by the speed, and sideways by easing toward a target x.
 * Drags change only that target, measured from a pivot that pairs an x with a drag value. Bumps
 * and portals take over for a moment, a bump by zeroing the speed and a portal by ignoring the
 * finger.
 */
#include "game/Gameplay/Player/PlayerRunController.h"

#include <algorithm>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "game/Events/HapticEvent.h"
#include "platform/Audio/Haptics.h"
#include "platform/Core/Math.h"
#include "platform/Time/Scheduler.h"
#include "platform/Time/Time.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kPushBackDistance = 4.0f;
constexpr float kPushBackDuration = 0.5f;
constexpr float kTeleportInputPause = 0.25f;
/// How far beside a portal's exit the character may be heading when it comes out.
constexpr float kTeleportAimTolerance = 0.1f;

} // namespace

void PlayerRunController::OnInputStart() {
    // The drag counts from the touch, so the pivot pairs the present x with a drag of 0 and the
    // character does not jump.
    UpdatePivots(Object().Position().x, 0.0f);
}

void PlayerRunController::OnDrag(Vector2 cumulativeDrag) {
    SteerWithin(cumulativeDrag.x, platformLimits);
}

void PlayerRunController::UpdatePivots(float posX, float dragX) {
    _pivotPosX = posX;
    _pivotDragX = dragX;
}

void PlayerRunController::PushBack(Callback<> onTweenComplete, bool /*isEnd*/) {
    // OnFrame() keeps writing z during the tween, so the speed has to be 0 or the run would work
    // against the bounce.
    MultiplyForwardSpeed(0.0f);
    if (pushBackHaptic) pushBackHaptic->PlayHaptic();
    Tweens::MoveZ(Object(), Object().Position().z - kPushBackDistance, kPushBackDuration)
        .OnComplete(*this, [this, onDone = std::move(onTweenComplete)] {
            // Comes before the callback, so that a speed set by the callback is kept.
            ReturnToBaseSpeed();
            onDone();
        });
    EventBus<HapticEvent>::Emit(this, {HapticPreset::Warning});
    onPushBack();
}

void PlayerRunController::OnTeleport(Vector3 position, Vector2 targetLimits) {
    StartRoutine(IgnoreInputBriefly());
    Object().SetPosition(position);
    // Replaces the old target, which would pull the character back across the track. With an exit
    // at x = 3 the new target lies between 2.9 and 3.1.
    SteerWithin(position.x, {position.x - kTeleportAimTolerance, position.x + kTeleportAimTolerance});
    platformLimits = targetLimits;
}

void PlayerRunController::OnCreated() {
    basePlatformLimits = platformLimits;
    // Without this the character would drift toward x = 0 before the first drag.
    _targetPosX = Object().Position().x;
    singlePointerRunnerInputHandler->AddListener(*this);
    // ReturnToBaseSpeed() needs this copy, since a speed multiplied by 0 cannot be scaled back.
    _initialSpeedForward = moveForwardSpeed;
}

void PlayerRunController::OnFrame() {
    Vector3 position = Object().Position();
    // Covers a share of the remaining gap: at a lerpSpeed of 12 and 60 frames a second, a fifth
    // per frame.
    position.x = Lerp(position.x, _targetPosX, lerpSpeed * Time::Delta());
    position.z += moveForwardSpeed * moveForwardSpeedMultiplier * Time::Delta();
    Object().SetPosition(position);
}

void PlayerRunController::SteerWithin(float dragX, Vector2 limits) {
    // With the pivot at 0, a sensitivity of 5.5 and a limit of 4.5, a drag of 1 gives 5.5 and is
    // cut to 4.5. The pivot becomes (4.5, 1), so a drag back to 0.9 steers to 3.95 at once.
    const float candidate = _pivotPosX + (dragX - _pivotDragX) * inputSensitivity;
    _targetPosX = candidate < limits.x ? limits.x : std::min(candidate, limits.y);
    // The pivot follows a finger that is past an edge, so that turning back has no dead stretch.
    if (_targetPosX != candidate) UpdatePivots(_targetPosX, dragX);
}

Routine PlayerRunController::IgnoreInputBriefly() {
    singlePointerRunnerInputHandler->RemoveListener(*this);
    co_await Seconds(kTeleportInputPause);
    singlePointerRunnerInputHandler->AddListener(*this);
}

} // namespace Korvale::Game
