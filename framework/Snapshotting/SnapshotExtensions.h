/*
 * Offers recording, applying, blending and tweening as free functions that start from the scene
 * object. The templates pass their trailing arguments on to `Snapshot` or `SnapshotTweenBuilder`,
 * so a combination that these do not accept fails to compile. The plain functions act on one part
 * of the pose or on a choice of parts.
 */
#pragma once

#include "framework/Snapshotting/SnapshotTweenBuilder.h"

/// Records a scene object's pose, and brings an object to a recorded one.
namespace Korvale::Varnel::Common::inline Snapshotting::SnapshotExtensions {

/// Takes the spaces that a `Snapshot` is constructed with.
template <class... Spaces>
Snapshot TakeSnapshot(const SceneObject& transform, Spaces... spaces) {
    // Accepts one space, one space with a bool for the local scale, or three spaces. At least one
    // is needed, as no constructor takes the object alone.
    return Snapshot(transform, spaces...);
}

/// Takes the choices of either `Snapshot::SetTransform`.
template <class... Choices>
void SetFromSnapshot(SceneObject& transform, const Snapshot& snapshot, Choices... choices) {
    // With a space alone all three parts are written, through the default arguments of that
    // overload.
    snapshot.SetTransform(transform, choices...);
}
void SetPositionFromSnapshot(SceneObject& transform, const Snapshot& snapshot, Space setSpace);
void SetRotationFromSnapshot(SceneObject& transform, const Snapshot& snapshot, Space setSpace);
void SetLocalScaleFromSnapshot(SceneObject& transform, const Snapshot& snapshot);

/// Each goes `t` of the way, limited to 0..1.
Vector3 LerpPosition(SceneObject& transform, const Snapshot& target, float t, Space space);
Quaternion SlerpRotation(SceneObject& transform, const Snapshot& target, float t, Space space);
Vector3 LerpLocalScale(SceneObject& transform, const Snapshot& target, float t);
void Lerp(SceneObject& transform, const Snapshot& target, float t, Space space, bool lerpPosition = true,
          bool slerpRotation = true, bool lerpLocalScale = true);
// The type of the argument after `t` tells the two overloads apart.
void Lerp(SceneObject& transform, const Snapshot& target, float t, bool lerpPosition, Space positionSpace,
          bool slerpRotation, Space rotationSpace, bool lerpLocalScale);

Tween TweenMove(SceneObject& target, const Snapshot& snapshot, float duration, bool snapping = false);
Tween TweenLocalMove(SceneObject& target, const Snapshot& snapshot, float duration, bool snapping = false);
// This and `TweenOrientRotation` choose between the world and the local tween by `space`.
Tween TweenOrientPosition(SceneObject& target, const Snapshot& snapshot, Space space, float duration,
                          bool snapping = false);
Tween TweenRotateQuaternion(SceneObject& target, const Snapshot& snapshot, float duration);
Tween TweenLocalRotateQuaternion(SceneObject& target, const Snapshot& snapshot, float duration);
Tween TweenOrientRotation(SceneObject& target, const Snapshot& snapshot, Space space, float duration);
Tween TweenScale(SceneObject& target, const Snapshot& snapshot, float duration);
Tween TweenOrientScale(SceneObject& target, const Snapshot& snapshot, float duration);

/// Takes nothing more, a duration or a config.
template <class... Setting>
SnapshotTweenBuilder TweenOrient(SceneObject& target, const Snapshot& snapshot, Setting... setting) {
    // Moving the setting spares a shared config pointer a change of its reference count. The
    // result is a builder, so nothing moves until `Build` and then `Play` are called.
    return SnapshotTweenBuilder(target, snapshot, std::move(setting)...);
}

} // namespace Korvale::Varnel::Common::inline Snapshotting::SnapshotExtensions
