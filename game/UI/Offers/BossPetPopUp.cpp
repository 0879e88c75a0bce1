/*
 * Picks a legendary pet on the first frame and offers it as an egg. With no pet found, nothing is
 * granted, but an answer still completes the level.
 */
#include "game/UI/Offers/BossPetPopUp.h"

#include "game/Core/Levels.h"
#include "game/Gameplay/Pets/PetManager.h"

namespace Korvale::Game {

void BossPetPopUp::OnFirstFrame() {
    _pet = PetManager::Instance().ChooseRandomPetWithType(PetType::LEGENDARY);
    if (_pet && _pet->IsTakenFromBoss()) ShowAsDuplicate("DUPLICATE EGG");
}

void BossPetPopUp::Show(bool open) {
    PetOffer::Show(open);
    // The wait counts from the opening, not from when the object was enabled.
    if (open) DelayNoThanks(kNoThanksDelay);
}

void BossPetPopUp::Grant() {
    if (_pet) PetManager::Instance().GiveEgg(*_pet);
}

void BossPetPopUp::OnAnswered() {
    CompleteLevel(true);
}

} // namespace Korvale::Game
