/*
 * Mirrors the shooter in one hand through events. A shot event spawns a further bullet at this
 * hand's own muzzle, and a wand event swaps the model that it holds. The boss cinematic switches
 * the hand off.
 */
#include "game/Gameplay/Player/HandShooter.h"

#include "game/Core/Tags.h"
#include "game/Events/BossEvents.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Game {

void HandShooter::OnEnabled() {
    _muzzleFlashParent = FindWithTag(Tags::kPlayer);
    // Removes whatever the parent holds beforehand, so that it does not show together with the
    // wand from the next ChangeWandEvent.
    for (SceneObject* child : wandParent->Children()) Destroy(*child);
    _subscriptions.Add(this, &HandShooter::OnShoot);
    _subscriptions.Add(this, &HandShooter::OnWandChanged);
    _subscriptions.Add<BossCinematicStartedEvent>(this, &HandShooter::OnBossCinematicStarted);
}

void HandShooter::OnShoot(Sender, const ShootEvent& shot) {
    const Vector3 muzzle = shootingPos->Position();
    Bullet::Spawn(shot, muzzle, *bulletContainer);
    // The flash is optional, and hangs on the character so that it moves along.
    if (shot.muzzleFlash) Instantiate(shot.muzzleFlash, muzzle, {}, _muzzleFlashParent.Get());
}

void HandShooter::OnWandChanged(Sender, const ChangeWandEvent& event) {
    if (_currentWand) Destroy(*_currentWand);
    _currentWand = Instantiate(*event.wand, wandParent->Position(), wandParent->Rotation(), wandParent.Get());
}

void HandShooter::OnBossCinematicStarted() {
    Object().SetActive(false);
}

} // namespace Korvale::Game
