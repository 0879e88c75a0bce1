#pragma once

#include <memory>
#include <string>

#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "publisher/BaseIntegrasion.h"
#include "publisher/Max/MaxBannerAdManager.h"
#include "publisher/Max/MaxInterstitialAdManager.h"
#include "publisher/Max/MaxRevardedAdManager.h"

namespace PellodorSDK {

/// The game's connection to the mediation service: it shows what the policy allows, through one manager for
/// each format, and reports what the adverts earn.
class MaxIntegration final : public BaseIntegrasion {
public:
    static constexpr int APPLOVIN_MAX_MEDIATION_NETWORK_ID = 3;
    static constexpr int BOOT_STEP_NO_MAX_INIT = 1;
    static constexpr const char* BOOT_STEP_NAME_MAX_INIT = "Applovin Max Initialized";
    static constexpr const char* TESTING_ADS_WILL_SHOW_PARAM_NAME = "testAdsWillShow";

    void InitMax();

    /// Within the initial cooldown the callback runs at once, and nothing is shown.
    void ShowInterstitialAd(Callback<> onInterstitialEnd, bool bypassCooldown);
    void ShowRewardedAd(Callback<> giveRewardAction, Callback<> cancelRewardAction,
                        Callback<int> rewardedFailedAction);
    void ShowBanner() { _bannerAdManager->ShowBanner(); }
    void HideBanner() { _bannerAdManager->HideBanner(); }

    void PutInstertitialInInitialCooldown();
    void PutInstertitialOnCooldown() {}

    int GetNumberOfLoadedAds(int adType) const;
    const std::string& GetRewardedAdUnitId() const { return rvAdUnitId; }
    const std::string& GetIntAdUnitId() const { return intAdUnitId; }
    bool TestingAdsWillShow();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    void OnAskLoadedAdCount(Sender sender, AskLoadedAdCountEvent& e) const;
    void ReportRevenueOf(AdFormat format, int adType);

    std::unique_ptr<MaxInterstitialAdManager> _interstitialAdManager;
    std::unique_ptr<MaxRevardedAdManager> _revardedAdManager;
    std::unique_ptr<MaxBannerAdManager> _bannerAdManager;
    /// The scaled time up to which interstitials are held back.
    double _instertitialReadyTime = 0.0;
    std::string intAdUnitId;
    std::string rvAdUnitId;
    std::string bannerAdUnitId;
    float maxSdkInitTime = 0.0f;
    Subscriptions _subscriptions;
    ReportSubscriptions _reports;
};

} // namespace PellodorSDK
