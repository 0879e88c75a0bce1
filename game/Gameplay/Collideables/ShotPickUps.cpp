/*
 * Handles the touch alike for each pick-up and leaves the effect on the shooter to GiveTo.
 */
#include "game/Gameplay/Collideables/ShotPickUps.h"

#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kShrinkDuration = 0.15f;

} // namespace

void ShotPickUp::OnTriggerEnter(Collider& other) {
    auto* shooter = other.Object().Find<PlayerShooter>();
    if (!shooter) return;
    GiveTo(*shooter);
    // Off before the shrinking starts, so that the pick-up cannot be taken twice in that time.
    Object().Get<Collider>().SetEnabled(false);
    Tweens::Scale(Object(), 0.0f, kShrinkDuration);
    onTaken();
}

void DoubleShootGiver::GiveTo(PlayerShooter& shooter) {
    shooter.SetDoubleShoot();
}

void DualWandGiver::GiveTo(PlayerShooter& shooter) {
    shooter.GiveTemporaryDualWand();
}

} // namespace Korvale::Game
