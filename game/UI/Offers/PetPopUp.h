#pragma once

#include "game/Gameplay/Pets/PlayerPetParent.h"
#include "game/Prelude.h"
#include "game/UI/Offers/PetOffer.h"

namespace Korvale::Game {

/// Offers, when it is enabled, the pet that was found in this run. The player's first pet needs no offer.
class PetPopUp final : public PetOffer {
public:
    static constexpr float kOpenScale = 0.8f;

    Ref<PlayerPetParent> petParent;

    PetPopUp() : PetOffer(kOpenScale) {}

private:
    void OnEnabled() override;
    void Grant() override { _pet->AcquireInGameWithRewarded(); }
};

} // namespace Korvale::Game
