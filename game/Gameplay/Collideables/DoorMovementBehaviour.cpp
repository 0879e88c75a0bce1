/*
 * Picks a gate's cover while the level is edited and starts its movement in play: at once, on a
 * hit or when the player is near. OnEdited prepares the cover, its health and the gate's collider,
 * while OnFrame and OnHit lead to StartMovement.
 */
#include "game/Gameplay/Collideables/DoorMovementBehaviour.h"

#include <algorithm>

#include "game/Core/Tags.h"
#include "game/Obtacles/Obstacle.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {

void DoorMovementBehaviour::OnHit() {
    if (behaviour == Behaviour::OnHit) StartMovement();
}

void DoorMovementBehaviour::OnEdited() {
    // The previous cover goes first, so that a change of type does not leave two showing.
    if (_currentDoorTypeObject) _currentDoorTypeObject->SetActive(false);
    _currentDoorTypeObject = nullptr;

    const bool isCovered = doorType != DoorType::Basic && !doors.empty();
    Object().Get<Collider>().SetEnabled(!isCovered);
    if (obstacleObj) obstacleObj->SetActive(isCovered);
    if (!isCovered) return;

    const auto match = std::ranges::find(doors, doorType, &DoorBase::doorType);
    // A type without an entry gets the first cover; isCovered has already ruled out an empty list.
    const DoorBase& cover = match != doors.end() ? *match : doors.front();
    _currentDoorTypeObject = cover.doorObstacleObj;
    _currentDoorTypeObject->SetActive(true);

    auto& obstacle = obstacleObj->Get<Obstacle>();
    obstacle.maxHealth = cover.health;
    if (doorType == DoorType::Mirror) obstacle.SetDestroyOnDieFalse();
}

void DoorMovementBehaviour::OnFirstFrame() {
    _player = FindWithTag(Tags::kPlayer);
}

void DoorMovementBehaviour::OnFrame() {
    if (isCalledOnce) return;
    if (behaviour == Behaviour::OnAlways || (behaviour == Behaviour::OnPlayerGetClose && IsPlayerClose())) {
        StartMovement();
    }
}

void DoorMovementBehaviour::OnDestroyed() {
    // The turning and sideways loops never end by themselves, so they are stopped with the gate.
    Tweens::Kill(Object(), true);
}

bool DoorMovementBehaviour::IsPlayerClose() const {
    // Height counts towards the distance too, and a missing player counts as far away.
    return _player && glm::distance(_player->Position(), Object().Position()) < playerTriggerRange;
}

void DoorMovementBehaviour::StartMovement() {
    // Set even for Static, so that OnFrame stops checking.
    isCalledOnce = true;
    SceneObject& gate = Object();
    const Vector3 start = gate.Position();
    switch (movement) {
        case Movement::Static: break;
        case Movement::HiddenMoveUp: Tweens::MoveY(gate, moveUpDestinationY, moveUpDuration); break;
        case Movement::Rotate360:
            // Each turn adds to the last, so the gate keeps spinning one way.
            Tweens::LocalRotate(gate, kUp * 360.0f, fullRotationDuration)
                .SetRelative()
                .SetEase(Ease::Linear)
                .SetLoops(kForever, LoopType::Incremental);
            break;
        case Movement::MoveForward:
            Tweens::MoveZ(gate, start.z + moveForwardDistance, moveForwardDuration);
            break;
        case Movement::MoveBackward:
            Tweens::MoveZ(gate, start.z - moveBackwardDistance, moveBackwardDuration);
            break;
        case Movement::MoveOnXLoop:
            // The far end mirrors the start: a gate at 3 swings to -3 and back, and one at 0 stays
            // put.
            Tweens::MoveX(gate, -start.x, moveOnXDuration)
                .SetEase(Ease::Linear)
                .SetLoops(kForever, LoopType::BackAndForth);
            break;
    }
}

} // namespace Korvale::Game
