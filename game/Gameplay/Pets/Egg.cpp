/*
 * Reports the egg's death as a deploy event that carries the egg's own position.
 */
#include "game/Gameplay/Pets/Egg.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/PetEvents.h"

namespace Korvale::Game {

void Egg::OnDie() {
    EventBus<DeployPetEvent>::Emit(this, {pet, true, Object().Position()});
}

} // namespace Korvale::Game
