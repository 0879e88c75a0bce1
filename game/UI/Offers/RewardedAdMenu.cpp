/*
 * Connects the advert service to a `RewardListener` on another object. `OnFirstFrame` binds the
 * listener, and a watched advert passes it `rewardId` before the menu closes.
 */
#include "game/UI/Offers/RewardedAdMenu.h"

#include "game/Core/Adverts.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Game {

void RewardedAdMenu::OnRewardedAdButtonClicked() {
    Log::Info("Rewarded Ad Accepted");
    if (IAdvertisement* adverts = InterfaceBus<IAdvertisement>::Get())
        adverts->ShowRewardedAd({this, &RewardedAdMenu::OnRewardedAdWatched},
                                {this, &RewardedAdMenu::OnRewardedAdCanceled});
}

void RewardedAdMenu::OnNoThanksButton() {
    Log::Info("No thanks button pressed");
    // The menu closes even when no advert service is registered.
    if (IAdvertisement* adverts = InterfaceBus<IAdvertisement>::Get()) adverts->ShowInterstitialAd();
    OnRewardedAdClosed();
}

void RewardedAdMenu::OnFirstFrame() {
    auto& listener = rewardListenerGO->Get<RewardListener>();
    // The listener must also be a `Component`, as `HeartReward` is; otherwise the cast throws
    // `std::bad_cast`.
    rewardListener = {dynamic_cast<Component&>(listener), [&listener](int id) { listener.OnReward(id); }};
}

void RewardedAdMenu::OnRewardedAdWatched() {
    rewardListener(rewardId);
    OnRewardedAdClosed();
}

} // namespace Korvale::Game
