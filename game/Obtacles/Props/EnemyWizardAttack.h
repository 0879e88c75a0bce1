#pragma once

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Casts a hex down the track each time the animator beside it passes its "Attack" event.
class EnemyWizardAttack final : public Component {
public:
    /// Holds a `Bullet`.
    Template wizardsAttack;
    Ref<SceneObject> attackPos;
    float attackRange = 1.0f;
    int attackDamage = 5;

private:
    void OnCreated() override;
    void Attack();
};

} // namespace Korvale::Game
