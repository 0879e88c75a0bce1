#pragma once

#include "game/Prelude.h"
#include "game/UI/Offers/PetOffer.h"

namespace Korvale::Game {

/// Offers a legendary egg for a beaten boss. Either answer completes the level.
class BossPetPopUp final : public PetOffer {
public:
    static constexpr float kOpenScale = 0.9f;

    BossPetPopUp() : PetOffer(kOpenScale) {}

private:
    void OnFirstFrame() override;
    void Show(bool open) override;
    void Grant() override;
    void OnAnswered() override;
};

} // namespace Korvale::Game
