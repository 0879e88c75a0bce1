#pragma once

#include <array>

#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/FakeAds.h"

namespace Korvale::Varnel::Common::inline AdManagement {

/// An advert service that only pretends: loads are random waits and adverts are countdown screens.
/// It hears the same requests as the real policy, so no scene may enable both.
class TalvaneAds final : public Component, public IAdvertisement {
public:
    static constexpr int NUM_AD_TYPES = 2;

    // Seconds. The upper bounds of the show times are excluded.
    float minAdWaitTime = 10.0f;
    float maxAdWaitTime = 15.0f;
    int minInterstitialShowTime = 3;
    int maxInterstitialShowTime = 10;
    int minRewardedShowTime = 3;
    int maxRewardedShowTime = 15;
    Ref<FakeInterstitialAd> fakeInterstitialAd;
    Ref<FakeRewardedAd> fakeRewardedAd;

    /// Both throw `std::logic_error`: banners are not simulated.
    void ShowBanner() override;
    void HideBanner() override;
    void ShowRewardedAd(Callback<> onAdWatched, Callback<> onAdCanceled, Callback<int> onAdFailed,
                        std::string description) override;
    void ShowInterstitialAd(Callback<> onAdFinished, std::string description) override;
    int GetNumberOfAds(int adType) override;
    void OnTrackingConsent(bool authorized) override;

    void SimulateAdLoad(int adType);
    Routine WaitAd(float waitTime, int adType);
    void OnAdLoaded(int adType);

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void OnInterstitialRequested(Sender sender, const InterstitialRequestedEvent& e);
    void OnRewardedRequested(Sender sender, const RewardedRequestedEvent& e);
    void OnAskLoadedAdCount(Sender sender, AskLoadedAdCountEvent& e);
    void UseUp(int adType);

    std::array<int, NUM_AD_TYPES> numberOfLoadedAds{};
    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Common::inline AdManagement
