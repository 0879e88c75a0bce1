/*
 * Spawns a projectile on the animator's "Attack" clip event, so the animation sets the timing.
 */
#include "game/Obtacles/Props/EnemyWizardAttack.h"

#include "game/Gameplay/Wand/Bullet.h"
#include "platform/Animation/Animator.h"

namespace Korvale::Game {

void EnemyWizardAttack::OnCreated() {
    Object().Get<Animator>().ClipEvent("Attack").Add(*this, &EnemyWizardAttack::Attack);
}

void EnemyWizardAttack::Attack() {
    SceneObject& hex = Instantiate(wizardsAttack, attackPos->Position(), AngleAxis(180.0f, kUp));
    // Damage and range go in before SetActive, so they are set when the hex is switched on.
    hex.Get<Bullet>().SetProps(attackDamage, attackRange);
    hex.SetActive(true);
}

} // namespace Korvale::Game
