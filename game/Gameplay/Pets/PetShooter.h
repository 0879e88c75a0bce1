#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A pet's own weapon. Only the copy that follows the character has it enabled.
class PetShooter final : public Component {
public:
    static constexpr int IsMoving = Animator::Hash("isMoving");

    Template bullet;

    /// With `isInRunner` it starts to fire at once, and otherwise at the first tap.
    void SetStats(float fireRate, float damage, float distance, SceneObject& shootingPos, bool isInRunner);
    void Shoot();

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void StartShooting();
    Routine ShootingRoutine();

    Ref<SceneObject> _shootingPos;
    float _coolDown = 0.0f;
    int _damage = 0;
    float _distance = 0.0f;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
