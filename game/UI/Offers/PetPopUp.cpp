/*
 * Opens the offer only for a newly collected pet that is not the first.
 */
#include "game/UI/Offers/PetPopUp.h"

namespace Korvale::Game {

void PetPopUp::OnEnabled() {
    noThanksButton->SetActive(false);
    DelayNoThanks(kNoThanksDelay);
    if (!petParent || !petParent->collected || !petParent->isCollectedNew || petParent->isFirstPet) return;
    // Set before `Handle` opens the offer, because `Grant` uses it unchecked.
    _pet = petParent->collected;
    if (_pet->IsAcquired()) ShowAsDuplicate("DUPLICATE PET");
    Handle(true);
}

} // namespace Korvale::Game
