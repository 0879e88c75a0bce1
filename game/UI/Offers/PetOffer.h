#pragma once

#include <string>

#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"
#include "game/UI/Offers/RewardOffer.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// The offer of a pet at a level's end. It scales its own object, which starts scaled to nothing.
class PetOffer : public RewardOffer {
public:
    Ref<TextLabel> headerText;
    Ref<TextLabel> messageText;
    Ref<Image> image;
    /// These two start hidden, and show for a duplicate.
    Ref<SceneObject> heartsImage;
    Ref<SceneObject> duplicateInfo;
    std::string headerInfo;
    std::string messageInfo;

    /// Empty when the catalogue has no pet to offer.
    Ref<Pet> OfferedPet() const { return _pet; }

protected:
    explicit PetOffer(float openScale) : RewardOffer("Keep Pet Rewarded"), _openScale(openScale) {}

    void Show(bool open) override;
    void ShowAsDuplicate(std::string header);

    Ref<Pet> _pet;

private:
    float _openScale;
};

} // namespace Korvale::Game
