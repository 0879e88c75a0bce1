/*
 * Drives a pet in the room by a timer: each frame a free pet walks towards its destination or
 * turns on the spot, and draws a new destination when the time is up. `SetLocked` ends this by
 * switching off the agent and the dragging, and `SetFree` brings both back and draws a destination
 * at once. Random points are moved onto walkable ground before the agent gets them.
 */
#include "game/Gameplay/Pets/NavmeshController.h"

#include <algorithm>

#include "platform/Core/Random.h"
#include "platform/Navigation/NavigationSurface.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/Time.h"

namespace Korvale::Game {
namespace {

/// Degrees a second, while standing.
constexpr float kTurnSpeed = 180.0f;
constexpr float kSecondRefreshDelay = 0.05f;
constexpr float kWaitWhenFreed = 3.0f;
constexpr float kDestinationReach = 50.0f;
const Vector3 kLockedFacing{0.35f, 0.0f, 1.0f};

RandomGenerator wanderRandom;

} // namespace

void NavmeshController::SetFree() {
    _isFree = true;
    _isChosen = false;
    _dragMover->SetEnabled(true);
    _agent->SetEnabled(true);
    _agent->speed = _initialSpeed;
    _agent->isStopped = false;
    // This wait holds only if no destination is found, since a successful draw replaces it.
    _timer = kWaitWhenFreed;
    GetNewRandomDestination();
}

void NavmeshController::SetLocked() {
    _isFree = false;
    _agent->speed = 0.0f;
    _agent->isStopped = true;
    _agent->SetEnabled(false);
    _dragMover->SetEnabled(false);
    Object().LookAt(Object().Position() + kLockedFacing);
    _animator->SetTrigger(Happy);
    _animator->SetBool(IsMoving, false);
}

void NavmeshController::RefreshAgent() {
    _agent->SetEnabled(false);
    // A pet that is deployed at the start is locked before the refreshes of the first frame, which
    // would otherwise switch its agent on again.
    _agent->SetEnabled(!_isChosen);
}

void NavmeshController::GetNewRandomDestination() {
    const Vector3 candidate = RandomNavSphere(Object().Position(), wanderAreaX, wanderAreaZ);
    // The upper bound is exclusive, so about every second call picks a new facing and the others
    // keep the old one.
    if (wanderRandom.Range(0, 2) == 0) {
        const float turn = wanderRandom.Range(-randomRotationRange, randomRotationRange);
        targetRotation = baseRotation * AngleAxis(turn, kUp);
    }
    // Without a walkable point the timer is left as it is, so an expired one makes `OnFrame` try
    // again in the next frame.
    if (const auto target = Navigation::NearestPoint(candidate, kDestinationReach)) {
        _agent->SetDestination(*target);
        DrawWaitTime();
    }
}

Vector3 NavmeshController::RandomNavSphere(Vector3 origin, float xDist, float zDist) {
    const Vector3 offset{wanderRandom.Range(-xDist, xDist), 0.0f, wanderRandom.Range(-zDist, zDist)};
    // With the default area the offset is up to 2 along x and 20 along z, and the search reaches
    // max(2, 20) = 20 from the drawn point.
    return Navigation::NearestPoint(origin + offset, std::max(xDist, zDist)).value_or(origin);
}

// The speed is taken only once, since a locked pet's is 0 when the room is shown again.
void NavmeshController::OnCreated() {
    _animator = Object().Get<Animator>();
    _agent = Object().Get<NavigationAgent>();
    _dragMover = Object().Get<DragMover>();
    _initialSpeed = _agent->speed;
}

void NavmeshController::OnEnabled() {
    DrawWaitTime();
    GetNewRandomDestination();
}

void NavmeshController::OnFirstFrame() {
    RefreshAgent();
    CallAfter(kSecondRefreshDelay, [this] {
        RefreshAgent();
        // The refresh has dropped the first one.
        GetNewRandomDestination();
    });
}

void NavmeshController::OnFrame() {
    if (!_isFree) return;
    // Off the mesh, the frame goes to restarting the agent, and the timer does not run.
    if (!_agent->IsOnMesh()) return RefreshAgent();

    _timer -= Time::Delta();
    const bool isMoving = _agent->RemainingDistance() > _agent->stoppingDistance;
    _animator->SetBool(IsMoving, isMoving);
    if (!isMoving) {
        Object().SetRotation(RotateTowards(Object().Rotation(), targetRotation, kTurnSpeed * Time::Delta()));
    }
    if (_timer <= 0.0f) GetNewRandomDestination();
}

void NavmeshController::DrawWaitTime() {
    _timer = wanderRandom.Range(waitTimeBetween.x, waitTimeBetween.y);
}

} // namespace Korvale::Game
