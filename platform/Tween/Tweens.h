#pragma once

#include <functional>
#include <vector>

#include "platform/Rendering/Tinted.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tween.h"

/// Starts tweens. Durations are seconds. A duration of 0 applies the value within the call, and completes
/// at the next update. On a UI element the local position is the offset from its anchor.
namespace Platform::Tweens {

Tween Move(SceneObject& object, Vector3 to, float duration);
Tween MoveX(SceneObject& object, float to, float duration);
Tween MoveY(SceneObject& object, float to, float duration);
Tween MoveZ(SceneObject& object, float to, float duration);
Tween LocalMove(SceneObject& object, Vector3 to, float duration);
Tween LocalMoveX(SceneObject& object, float to, float duration);
Tween LocalMoveY(SceneObject& object, float to, float duration);
Tween LocalMoveZ(SceneObject& object, float to, float duration);

Tween Scale(SceneObject& object, Vector3 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);

/// To Euler angles the short way round; relative, by those angles however large they are.
Tween Rotate(SceneObject& object, Vector3 degrees, float duration);
Tween LocalRotate(SceneObject& object, Vector3 degrees, float duration);
Tween Rotate(SceneObject& object, Quaternion to, float duration);
Tween LocalRotate(SceneObject& object, Quaternion to, float duration);

Tween Fade(Tinted& target, float alpha, float duration);
Tween Tint(Tinted& target, Color to, float duration);
/// Hands each value to `apply` for as long as `owner` lives.
Tween Value(const Referable& owner, float from, float to, float duration, std::function<void(float)> apply);

/// Swings out by `punch` and back, about `vibrato` swings a second, and ends where it began.
/// `elasticity` in 0..1 is how far the swings go past the start.
Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchPosition(SceneObject& object, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(SceneObject& object, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

/// Linear unless another ease is given, so that its arcs are those of a thrown thing.
Tween Jump(SceneObject& object, Vector3 to, float height, int jumps, float duration);
/// From where the object stands through the waypoints, on a smooth line.
Tween Path(SceneObject& object, std::vector<Vector3> waypoints, float duration);
Tween LocalPath(SceneObject& object, std::vector<Vector3> waypoints, float duration);
/// Asks for the waypoints at its first update.
Tween DeferredLocalPath(SceneObject& object, std::function<std::vector<Vector3>()> waypoints, float duration);

/// An empty sequence that ends when `owner` is destroyed.
Sequence StartSequence(const Referable& owner);

/// Kills every tween of that target or owner.
void Kill(const Referable& target, bool complete = false);
int ActiveCount();

/// For the engine: advances every tween by this frame's time.
void UpdateAll();
/// For the engine: drops every tween. No callback may be on the stack.
void Clear();

} // namespace Platform::Tweens
