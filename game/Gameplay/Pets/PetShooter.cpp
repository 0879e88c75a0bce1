/*
 * Fires a pet's bullets at a fixed interval. SetStats() stores the figures that Shoot() reads, so
 * it has to run before the first shot. Firing begins from there or at the tap, and ends with the
 * level.
 */
#include "game/Gameplay/Pets/PetShooter.h"

#include <algorithm>

#include "framework/LevelManagement/Events/LevelEvents.h"
#include "game/Events/RunEvents.h"
#include "game/Gameplay/Wand/Bullet.h"

namespace Korvale::Game {

void PetShooter::SetStats(float fireRate, float damage, float distance, SceneObject& shootingPos,
                          bool isInRunner) {
    _shootingPos = shootingPos;
    // A rate below 1 counts as 1, so the wait is at most one second; a rate of 4 gives 0.25.
    _coolDown = 1.0f / std::max(fireRate, 1.0f);
    _damage = ToInt(damage);
    _distance = distance;
    if (isInRunner) StartShooting();
}

void PetShooter::Shoot() {
    Instantiate(bullet, _shootingPos->Position()).Get<Bullet>().SetProps(_damage, _distance);
}

void PetShooter::OnEnabled() {
    _subscriptions.Add<TappedToPlayEvent>(this, &PetShooter::StartShooting);
    _subscriptions.Add<LevelCompletedEvent>(this, &PetShooter::StopAllRoutines);
}

void PetShooter::StartShooting() {
    // Without this, a second start would leave two firing loops running.
    StopAllRoutines();
    StartRoutine(ShootingRoutine());
    Object().Get<Animator>().SetBool(IsMoving, true);
}

Routine PetShooter::ShootingRoutine() {
    while (true) {
        Shoot();
        co_await Seconds(_coolDown);
    }
}

} // namespace Korvale::Game
