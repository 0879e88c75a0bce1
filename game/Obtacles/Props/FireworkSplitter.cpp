/*
 * Fires the rockets under each tube, refilling the tubes from the template on every call but the
 * first.
 */
#include "game/Obtacles/Props/FireworkSplitter.h"

#include "game/Obtacles/Props/Firework.h"

namespace Korvale::Game {

void FireworkSplitter::TriggerFireworks() {
    for (const auto& tube : fireworkParents) {
        if (isFireTriggeredBefore)
            Instantiate(fireworkTemplate, tube->Position(), tube->Rotation(), tube.Get());
        // Fire unparents the rocket, so the loop walks a copy of the children.
        for (const auto& rocket : tube->CopyOfChildren()) rocket->Get<Firework>().Fire(speedOfFireworks);
    }
    isFireTriggeredBefore = true;
}

} // namespace Korvale::Game
