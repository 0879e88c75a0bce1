#include "game/Obtacles/Obstacle.h"

#include "game/Core/OwnSound.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

// A dead obstacle's health lies below the lethal range, so that it cannot die twice.
constexpr int kLowestLethalHealth = -998;
constexpr int kDeadHealth = -9999999;
constexpr float kRemoveDelay = 2.0f;

} // namespace

void Obstacle::OnHit(int) {
    if (_health == maxHealth) PlayOwnSound(*this);
    --_health;
    if (_health >= kLowestLethalHealth && _health <= 0) Die();

    const auto health = static_cast<float>(_health);
    const float share = health / static_cast<float>(std::max(maxHealth, 1));
    if (_cvc) _cvc->OnObstacleDamage(health, share);
    onDamage(share);
}

void Obstacle::DoubleHealthOnEachDie() {
    maxHealth = Saturate(std::int64_t{maxHealth} * 2);
    RegenHealth();
}

void Obstacle::OnEdited() {
    RegenHealth();
    if (auto* label = Object().Find<CollideableVisualController>()) {
        label->OnObstacleHealthChange(static_cast<float>(_health));
    }
}

void Obstacle::OnCreated() {
    _cvc = Object().Find<CollideableVisualController>();
}

void Obstacle::OnFirstFrame() {
    RegenHealth();
}

void Obstacle::OnTriggerEnter(Collider& other) {
    if (!other.Object().Has<Player>()) return;
    other.Object().Get<PlayerRunController>().PushBack({}, false);
    if (--maxCollideAmount <= 0) {
        onMaxCollideAchieved();
        Object().Get<Collider>().SetEnabled(false);
    }
    onCollideWithPlayer();
}

void Obstacle::OnDestroyed() {
    Tweens::Kill(Object(), true);
}

void Obstacle::Die() {
    Object().Get<Collider>().SetEnabled(false);
    if (_destroyOnDie) Destroy(Object(), kRemoveDelay);
    _health = kDeadHealth;
    onDestroy();
}

} // namespace Korvale::Game
