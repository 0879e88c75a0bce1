/*
 * Passes advert calls on to the mediation integration and adds no logic of its own. The forwarding
 * methods go straight through maxIntegration, so that reference has to be set before the first
 * call.
 */
#pragma once

#include "platform/Scene/Singleton.h"
#include "publisher/Max/MaxIntegration.h"

namespace PellodorSDK {

/// The kit's facade over the mediation integration. Its object outlives every scene.
class PellodorSDK final : public GlobalSingleton<PellodorSDK> {
public:
    Ref<MaxIntegration> maxIntegration;

    // The callback is moved along, so the integration alone decides when it runs and this object
    // keeps none of it.
    void ShowInterstitialAd(Callback<> onInterstitialEnd, bool bypassCooldown) const {
        maxIntegration->ShowInterstitialAd(std::move(onInterstitialEnd), bypassCooldown);
    }
    void ShowRewardedAd(Callback<> giveRewardAction, Callback<> cancelRewardAction,
                        Callback<int> rewardedFailedAction) const {
        maxIntegration->ShowRewardedAd(std::move(giveRewardAction), std::move(cancelRewardAction),
                                       std::move(rewardedFailedAction));
    }
    void ShowBanner() const { maxIntegration->ShowBanner(); }
    void HideBanner() const { maxIntegration->HideBanner(); }
    void PutInstertitialInInitialCooldown() const { maxIntegration->PutInstertitialInInitialCooldown(); }
    int GetNumberOfLoadedAds(int adType) const { return maxIntegration->GetNumberOfLoadedAds(adType); }

private:
    void OnCreated() override { Scenes::KeepAcrossLoads(Object()); }
};

} // namespace PellodorSDK
