/*
 * Sets the "Close" trigger on another object's animator when something with a Player enters; with
 * no otherObject set, nothing happens.
 */
#include "game/Obtacles/Props/DestroyOther.h"

#include "game/Gameplay/Player/Player.h"
#include "platform/Animation/Animator.h"
#include "platform/Physics/Collider.h"

namespace Korvale::Game {
namespace {

constexpr int kClose = Animator::Hash("Close");

} // namespace

void DestroyOther::OnTriggerEnter(Collider& other) {
    if (otherObject && other.Object().Has<Player>()) otherObject->Get<Animator>().SetTrigger(kClose);
}

} // namespace Korvale::Game
