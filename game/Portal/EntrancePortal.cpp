#include "game/Portal/EntrancePortal.h"

#include "game/Gameplay/Player/Player.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void EntrancePortal::OnTriggerEnter(Collider& other) {
    if (other.Object().Has<Player>()) {
        if (auto* animator = Object().FindInParents<Animator>()) animator->SetTrigger("Close");
        if (auto* sound = Object().Find<AudioSource>()) sound->Play();
    }
    portal->Teleportation(other);
}

} // namespace Korvale::Game
