#include "game/Obtacles/ObstacleMovementBehaviour.h"

#include "framework/Utility/SceneExtensions.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Physics.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {

void ObstacleMovementBehaviour::OnHit() {
    if (behaviour == ObstacleBehaviour::OnHit) StartMovement();
}

void ObstacleMovementBehaviour::Kill() {
    _currentTween.Kill();
}

void ObstacleMovementBehaviour::OnCreated() {
    if (behaviour == ObstacleBehaviour::Always) StartMovement();
}

void ObstacleMovementBehaviour::OnPhysicsStep() {
    if (behaviour != ObstacleBehaviour::OnClose || _isCalledOnce) return;
    for (const auto& found :
         Physics::OverlapBox(Object().Position(), Vector3(triggerRange), {}, collideLayer)) {
        StartMovement();
        Log::Info(found->Object().Name());
    }
}

void ObstacleMovementBehaviour::StartMovement() {
    if (std::exchange(_isCalledOnce, true)) return;
    SceneObject& obstacle = Object();
    const Vector3 start = obstacle.Position();
    switch (movement) {
        case ObstacleMovement::Static: break;
        case ObstacleMovement::MoveOnXLoop:
            Extensions::SetWorldPosX(obstacle, moveBetweenX.x);
            _currentTween = Tweens::MoveX(obstacle, moveBetweenX.y, moveOnXDuration)
                                .SetEase(Ease::Linear)
                                .SetLoops(kForever, LoopType::BackAndForth);
            break;
        case ObstacleMovement::MoveBackward:
            _currentTween = Tweens::MoveZ(obstacle, start.z - moveBackwardDistance, moveBackwardDuration);
            break;
        case ObstacleMovement::MoveForward:
            _currentTween = Tweens::MoveZ(obstacle, start.z + moveForwardDistance, moveForwardDuration);
            break;
    }
}

} // namespace Korvale::Game
