/*
 * Runs a projectile from launch to removal. Spawn makes the copy and hands it damage and range
 * through SetProps, the first frame sets it moving, and each physics step adds to the distance
 * until the range is reached. That or a touch leads to Stop, which halts it and removes it after
 * kLingerTime.
 */
#include "game/Gameplay/Wand/Bullet.h"

#include <cmath>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "game/Core/IHitable.h"
#include "game/Events/HapticEvent.h"
#include "game/Gameplay/Managers/ParticleManager.h"
#include "platform/Audio/Haptics.h"
#include "platform/Core/Math.h"
#include "platform/Time/Time.h"

namespace Korvale::Game {
namespace {

constexpr int kPlusShotDamage = 1;
constexpr int kTeleportedDamage = 1;
constexpr float kTeleportedRange = 20.0f;
constexpr float kLingerTime = 0.2f;

} // namespace

void Bullet::Spawn(const ShootEvent& shot, Vector3 position, SceneObject& container) {
    SceneObject& copy = Instantiate(shot.bullet, position, AngleAxis(shot.rotation, kUp), &container);
    copy.Get<Bullet>().SetProps(shot.isPlusShot ? kPlusShotDamage : shot.damage, shot.distance);
}

void Bullet::SetProps(int hit, float range) {
    _hit = hit;
    _range = range;
}

void Bullet::InstantiateNewBullet(Vector3 pos) {
    Instantiate(Object(), pos).Get<Bullet>().SetProps(kTeleportedDamage, kTeleportedRange);
}

void Bullet::OnTeleport(Vector3 position, Vector2 /*targetLimits*/) {
    InstantiateNewBullet(position);
}

void Bullet::OnCreated() {
    _rb = Object().Get<RigidBody>();
    _collider = Object().Get<Collider>();
}

void Bullet::OnFirstFrame() {
    // A touch can stop the bullet before its first frame, and it must not start moving then.
    if (!_isStopped) _rb->SetVelocity(Object().Forward() * speed);
}

void Bullet::OnPhysicsStep() {
    // At speed 30 and a turn of 60 degrees, z changes by 15 a second, so a range of 15 lasts one
    // second.
    _distanceTravelled += std::abs(_rb->Velocity().z * Time::kPhysicsStep);
    if (_range <= _distanceTravelled) Stop();
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (auto* target = other.Object().Find<IHitable>()) {
        target->OnHit(_hit);
        ParticleManager::Instance().InstantiateParticleWithParent(collisionPartijleObj, Object().Position(),
                                                                  other.Object());
        EventBus<HapticEvent>::Emit(this, {HapticPreset::Selection});
    }
    // Without this the bullet could touch something else while it lingers.
    _collider->SetEnabled(false);
    Stop();
}

void Bullet::Stop() {
    // Later physics steps still find the range used up and call this again, so the rest has to run
    // once.
    if (std::exchange(_isStopped, true)) return;
    _rb->SetVelocity(Vector3(0.0f));
    Destroy(Object(), kLingerTime);
    onStopped();
}

} // namespace Korvale::Game
