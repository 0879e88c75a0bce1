#pragma once

#include <string>

#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "publisher/Max/MaxIntegration.h"

namespace PellodorSDK {

/// The advert policy: every request of the game comes here, and it decides whether an advert is shown.
/// It reads its switches and the cooldown from the game parameters at each request.
class AdScenarioHandler final : public Component, public IAdvertisement {
public:
    static constexpr int adInterfacePriority = 5;

    /// Scaled seconds, as last read from the parameter.
    float interstitialCooldown = 0.0f;
    std::string interstitialCooldownParamName = "interstitialCooldown";
    float skipItCostPerRewardedAd = 1.0f;
    Ref<MaxIntegration> maxIntegration;

    void ShowBanner() override;
    void HideBanner() override;
    /// A skip ticket takes the advert's place. With rewarded adverts switched off, the reward is free.
    void ShowRewardedAd(Callback<> onAdWatched, Callback<> onAdCanceled, Callback<int> onAdFailed,
                        std::string description) override;
    void ShowInterstitialAd(Callback<> onAdFinished, std::string description) override;
    /// Skip tickets count as adverts of every type.
    int GetNumberOfAds(int adType) override;
    void OnTrackingConsent(bool authorized) override;

    /// Returns whether a ticket was spent.
    bool TrySkipit() const;
    bool InterstitialWillBeShown();
    static bool BannerWillBeShown();
    static bool GetAdEnabledParam(std::string_view paramName);
    void GetInterstitialCooldownValue();
    /// An answer callback for a parameter request.
    static void OnBannerShowParameter(const AnyValue& value);
    void CheckAppTrackingConsent() {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    void OnRewardedRequested(Sender sender, const RewardedRequestedEvent& e);
    void OnInterstitialRequested(Sender sender, const InterstitialRequestedEvent& e);
    void ReportAdShow(const std::string& description, const std::string& adType, const std::string& adUnitId);

    /// Scaled seconds since a full-screen advert was last passed on, whether or not it then showed.
    double timeSinceLastVideoAd = 0.0;
    Subscriptions _subscriptions;
};

} // namespace PellodorSDK
