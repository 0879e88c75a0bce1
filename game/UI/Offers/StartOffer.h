#pragma once

#include "game/Prelude.h"
#include "game/UI/Offers/RewardOffer.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// An offer on the start screen. The image on its object is the backdrop, which starts disabled.
class StartOffer : public RewardOffer {
public:
    /// The panel, which starts scaled to nothing.
    Ref<SceneObject> popup;

protected:
    using RewardOffer::RewardOffer;

    void Open();

private:
    void Show(bool open) override;
};

} // namespace Korvale::Game
