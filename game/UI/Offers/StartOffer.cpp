#include "game/UI/Offers/StartOffer.h"

#include "game/UI/GameInitializeLoader.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kScaleTime = 0.12f;
/// The loading bar hides the offer for a part of this.
constexpr float kNoThanksDelayWhileLoading = 4.5f;

} // namespace

void StartOffer::Open() {
    Handle(true);
    DelayNoThanks(GameInitializeLoader::IsLoadBarCompleted() ? kNoThanksDelay : kNoThanksDelayWhileLoading);
}

void StartOffer::Show(bool open) {
    Object().Get<Image>().SetEnabled(open);
    Tweens::Scale(*popup, open ? 1.0f : 0.0f, kScaleTime);
}

} // namespace Korvale::Game
