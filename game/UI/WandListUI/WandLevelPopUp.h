#pragma once

#include "game/Gameplay/Wand/Wand.h"
#include "game/Prelude.h"
#include "game/UI/Offers/StartOffer.h"

namespace Korvale::Game {

/// Offers the newest wand within reach, on the first and the third level after it opened.
class WandLevelPopUp final : public StartOffer {
public:
    Ref<Image> wandImage;

    WandLevelPopUp() : StartOffer("Wand level Popup") {}

    const Wand& OfferedWand() const { return *_wand; }
    void ShowPopUp();

private:
    void OnCreated() override;
    void Grant() override;

    Ref<Wand> _wand;
};

} // namespace Korvale::Game
