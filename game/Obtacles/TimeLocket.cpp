/*
 * Speeds up the animator with each damage call, whatever the percentage, and raises the wand level
 * on death.
 */
#include "game/Obtacles/TimeLocket.h"

#include "game/Gameplay/Player/FindOnPlayer.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void TimeLocket::OnDamage(float) {
    // Starting from 1.0, three calls at the default 0.2 give 1.6.
    _speed += speedAddition;
    _animator->SetFloat(AnimSpeed, _speed);
}

void TimeLocket::OnDie() {
    _shooter->IncreaseWandLevelByOne();
}

void TimeLocket::OnCreated() {
    _animator = Object().Get<Animator>();
    _shooter = FindOnPlayer<PlayerShooter>();
}

} // namespace Korvale::Game
