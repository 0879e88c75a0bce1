#include "game/UI/Offers/RewardOffer.h"

#include "game/Core/Adverts.h"

namespace Korvale::Game {

void RewardOffer::Handle(bool open) {
    _isOpen = open;
    Show(open);
    onHandled(open);
}

void RewardOffer::OnWatchAdClicked() {
    // The button can still be hit while the pop-up shrinks, and a ticket would pay a second time.
    if (!_isOpen) return;
    EventBus<RewardedRequestedEvent>::Emit(this,
                                           {{this, &RewardOffer::OnRewardedWatched}, {}, {}, _placement});
}

void RewardOffer::OnRewardedWatched() {
    Grant();
    onGranted();
    Handle(false);
    OnAnswered();
}

void RewardOffer::OnNoThanksClikced() {
    Handle(false);
    OnAnswered();
}

void RewardOffer::DelayNoThanks(float seconds) {
    _noThanksCall.Stop();
    _noThanksCall = CallAfter(seconds, [this] { OpenNoThanksAfterDelay(); });
}

} // namespace Korvale::Game
