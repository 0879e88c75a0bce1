/*
 * Brings a scene object to a snapshot at once, part of the way, or over time as a tween. The
 * setters hand the work back to `Snapshot`; the others pick its position, rotation or scale and
 * pass it to the scene helpers or the tween library. Where a space is given, it decides between
 * the world and the local call. It must be the space the snapshot was taken in if the object is to
 * reach the recorded pose.
 */
#include "framework/Snapshotting/SnapshotExtensions.h"

#include "framework/Utility/SceneExtensions.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Varnel::Common::inline Snapshotting::SnapshotExtensions {

void SetPositionFromSnapshot(SceneObject& transform, const Snapshot& snapshot, Space setSpace) {
    snapshot.SetTransformPosition(transform, setSpace);
}

void SetRotationFromSnapshot(SceneObject& transform, const Snapshot& snapshot, Space setSpace) {
    snapshot.SetTransformRotation(transform, setSpace);
}

void SetLocalScaleFromSnapshot(SceneObject& transform, const Snapshot& snapshot) {
    snapshot.SetTransformLocalScale(transform);
}

// Starts from where the object is now, so repeated calls close in: from 0 towards 8 with `t` at
// 0.5, it goes to 4, then to 6.
Vector3 LerpPosition(SceneObject& transform, const Snapshot& target, float t, Space space) {
    // `Extensions::` is spelled out because the helpers share their names with the functions here
    // and differ in taking a bare value instead of a snapshot.
    return IsWorld(space, "space") ? Extensions::LerpPosition(transform, target.Position, t)
                                   : Extensions::LerpLocalPosition(transform, target.Position, t);
}

Quaternion SlerpRotation(SceneObject& transform, const Snapshot& target, float t, Space space) {
    return IsWorld(space, "space") ? Extensions::SlerpRotation(transform, target.Rotation, t)
                                   : Extensions::SlerpLocalRotation(transform, target.Rotation, t);
}

Vector3 LerpLocalScale(SceneObject& transform, const Snapshot& target, float t) {
    return Extensions::LerpLocalScale(transform, target.Scale, t);
}

void Lerp(SceneObject& transform, const Snapshot& target, float t, Space space, bool lerpPosition,
          bool slerpRotation, bool lerpLocalScale) {
    Lerp(transform, target, t, lerpPosition, space, slerpRotation, space, lerpLocalScale);
}

void Lerp(SceneObject& transform, const Snapshot& target, float t, bool lerpPosition, Space positionSpace,
          bool slerpRotation, Space rotationSpace, bool lerpLocalScale) {
    // The returned values are dropped, as each call has already changed the object. A part that is
    // switched off keeps its current value.
    if (lerpPosition) LerpPosition(transform, target, t, positionSpace);
    if (slerpRotation) SlerpRotation(transform, target, t, rotationSpace);
    if (lerpLocalScale) LerpLocalScale(transform, target, t);
}

Tween TweenMove(SceneObject& target, const Snapshot& snapshot, float duration, bool snapping) {
    return Tweens::Move(target, snapshot.Position, duration).SetSnapping(snapping);
}

Tween TweenLocalMove(SceneObject& target, const Snapshot& snapshot, float duration, bool snapping) {
    return Tweens::LocalMove(target, snapshot.Position, duration).SetSnapping(snapping);
}

Tween TweenOrientPosition(SceneObject& target, const Snapshot& snapshot, Space space, float duration,
                          bool snapping) {
    return IsWorld(space, "space") ? TweenMove(target, snapshot, duration, snapping)
                                   : TweenLocalMove(target, snapshot, duration, snapping);
}

Tween TweenRotateQuaternion(SceneObject& target, const Snapshot& snapshot, float duration) {
    return Tweens::Rotate(target, snapshot.Rotation, duration);
}

Tween TweenLocalRotateQuaternion(SceneObject& target, const Snapshot& snapshot, float duration) {
    return Tweens::LocalRotate(target, snapshot.Rotation, duration);
}

Tween TweenOrientRotation(SceneObject& target, const Snapshot& snapshot, Space space, float duration) {
    return IsWorld(space, "space") ? TweenRotateQuaternion(target, snapshot, duration)
                                   : TweenLocalRotateQuaternion(target, snapshot, duration);
}

Tween TweenScale(SceneObject& target, const Snapshot& snapshot, float duration) {
    return Tweens::Scale(target, snapshot.Scale, duration);
}

// Takes no space, unlike the other two `Orient` functions, because a snapshot's scale is applied
// as the local one.
Tween TweenOrientScale(SceneObject& target, const Snapshot& snapshot, float duration) {
    return TweenScale(target, snapshot, duration);
}

} // namespace Korvale::Varnel::Common::inline Snapshotting::SnapshotExtensions
