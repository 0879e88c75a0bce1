/*
 * Gives pet offers their scaling and their duplicate look.
 */
#include "game/UI/Offers/PetOffer.h"

#include <utility>

#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kScaleTime = 0.2f;
constexpr float kDuplicateAlpha = 0.65f;

} // namespace

void PetOffer::Show(bool open) {
    // Closing shrinks the object to zero but leaves it active.
    Tweens::Scale(Object(), open ? _openScale : 0.0f, kScaleTime);
}

// Changes only the looks; what a duplicate pays is up to `Grant`.
void PetOffer::ShowAsDuplicate(std::string header) {
    headerText->SetText(std::move(header));
    messageText->SetText("Turn It Into Hearts?");
    image->color.a = kDuplicateAlpha;
    heartsImage->SetActive(true);
    duplicateInfo->SetActive(true);
}

} // namespace Korvale::Game
