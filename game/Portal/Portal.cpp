/*
 * Sends a traveller to the exit's x and z, but at the player's fixed height.
 */
#include "game/Portal/Portal.h"

#include "game/Gameplay/Player/Player.h"
#include "game/Portal/ITeleportable.h"

namespace Korvale::Game {

void Portal::Teleportation(Collider& teleportableObj) {
    const Vector3 exit = exitPortalTransform->Position();
    if (auto* traveller = teleportableObj.Object().Find<ITeleportable>()) {
        traveller->OnTeleport({exit.x, Player::kHeight, exit.z}, targetLimits);
    }
    // Runs even when the collider has no ITeleportable, so the exit appears for it too.
    exitPortalTransform->SetActive(true);
}

void Portal::OnFirstFrame() {
    exitPortalXY = Vector2(exitPortalTransform->Position());
}

} // namespace Korvale::Game
