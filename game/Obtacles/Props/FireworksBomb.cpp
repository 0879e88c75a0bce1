/*
 * Plays the keg's hit reactions and runs its blast. The first call of PlayCustomAnim sets the hit
 * trigger, and later ones speed the animation up once the percentage is below 0.4. Explosion
 * starts a routine that strikes the surroundings, waits 0.65 seconds and strikes again.
 */
#include "game/Obtacles/Props/FireworksBomb.h"

#include "game/Core/IHitable.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/Physics.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr int kBulletDamage = 50;
constexpr float kBulletRange = 50.0f;
constexpr float kFranticBelow = 0.4f;
constexpr float kFranticSpeed = 2.5f;
constexpr float kShrinkDuration = 0.1f;
constexpr int kFirstWaveHits = 10;
constexpr float kSecondWaveDelay = 0.65f;

} // namespace

void FireworksBomb::PlayCustomAnim(float percentage) {
    if (!std::exchange(isHitBefore, true)) {
        _animator->SetTrigger(Hit);
    } else if (percentage < kFranticBelow) {
        _animator->SetFloat(AnimSpeed, kFranticSpeed);
    }
}

void FireworksBomb::Explosion() {
    StartRoutine(ExplosionRoutine());
}

void FireworksBomb::OnCreated() {
    _animator = Object().Get<Animator>();
    bullet->SetProps(kBulletDamage, kBulletRange);
}

Routine FireworksBomb::ExplosionRoutine() {
    // Detached first, so that the effect does not shrink with the keg.
    fireworks->SetActive(true).SetParent(nullptr);
    Tweens::Scale(Object(), 0.0f, kShrinkDuration);
    HitEverythingAround(kFirstWaveHits);
    co_await Seconds(kSecondWaveDelay);
    // The sphere is queried afresh, so this wave strikes what is there now, not what the first one
    // found.
    HitEverythingAround(damage);
}

void FireworksBomb::HitEverythingAround(int hits) const {
    for (const auto& collider : Physics::OverlapSphere(center, radius)) {
        auto* target = collider ? collider->Object().Find<IHitable>() : nullptr;
        // Each hit is its own OnHit(1) call, ten per collider in the first wave.
        for (int i = 0; target && i < hits; ++i) target->OnHit(1);
    }
}

} // namespace Korvale::Game
