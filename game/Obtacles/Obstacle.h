#pragma once

#include "game/Core/IHitable.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

class CollideableVisualController;

/// Something in the way. It loses one health for each hit, whatever the damage, pushes back the character
/// that runs into it, and opens after a few such bumps.
class Obstacle final : public Component, public IHitable {
public:
    int maxHealth = 25;
    /// Bumps left before it opens.
    int maxCollideAmount = 2;
    /// Raised with the share of health left, which is far below 0 after the killing hit.
    Event<float> onDamage;
    Event<> onDestroy;
    Event<> onMaxCollideAchieved;
    Event<> onCollideWithPlayer;

    void OnHit(int damage) override;
    int Health() const { return _health; }
    void SetDestroyOnDieFalse() { _destroyOnDie = false; }
    void ChangeMaxHealthOnEditMode(int health) { maxHealth = health; }
    void RegenHealth() { _health = maxHealth; }
    void DoubleHealthOnEachDie();

private:
    void OnEdited() override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroyed() override;
    void Die();

    int _health = 0;
    Ref<CollideableVisualController> _cvc;
    bool _destroyOnDie = true;
};

} // namespace Korvale::Game
