/*
 * Copies the wand's picture onto the gate's sprite when the gate is edited, and changes the
 * shooter's wand when an object with a `Player` enters the trigger.
 */
#include "game/Gameplay/Collideables/UpgradeGate.h"

#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Wand/Wand.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void UpgradeGate::OnEdited() {
    if (sr && sr->sprite && wand) sr->sprite = wand->wandImage;
}

void UpgradeGate::OnTriggerEnter(Collider& other) {
    if (other.Object().Has<Player>()) other.Object().Get<PlayerShooter>().ChangeWand(wand->wandIndex, false);
}

} // namespace Korvale::Game
