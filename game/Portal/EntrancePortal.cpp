/*
 * Hands each entering collider to the portal, and for the player also plays a sound and closes the
 * animator found in the parents, if there is one.
 */
#include "game/Portal/EntrancePortal.h"

#include "game/Core/OwnSound.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void EntrancePortal::OnTriggerEnter(Collider& other) {
    if (other.Object().Has<Player>()) {
        if (auto* animator = Object().FindInParents<Animator>()) animator->SetTrigger("Close");
        PlayOwnSound(*this);
    }
    portal->Teleportation(other);
}

} // namespace Korvale::Game
