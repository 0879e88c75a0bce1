#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "platform/Core/Callback.h"

namespace Korvale::Common {

/// The advert service, found on the interface bus. A description names the advert's placement.
class IAdvertisement {
public:
    static constexpr std::string_view INT_AD_ENABLE_PARAM_NAME = "int_ad_enabled";
    static constexpr std::string_view REWARDED_AD_ENABLE_PARAM_NAME = "rw_ad_enabled";
    static constexpr std::string_view BANNER_AD_ENABLE_PARAM_NAME = "banner_ad_enabled";

    virtual ~IAdvertisement() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Runs one of the callbacks, or none while another rewarded advert is pending. A failure passes one of
    /// the `RW_` codes of `RewardedRequestedEvent`.
    virtual void ShowRewardedAd(Callback<> onAdWatched, Callback<> onAdCanceled = {},
                                Callback<int> onAdFailed = {}, std::string description = {}) = 0;
    /// The callback runs when the advert is over or will not be shown.
    virtual void ShowInterstitialAd(Callback<> onAdFinished = {}, std::string description = {}) = 0;
    /// How many adverts of that type, 0 interstitial or 1 rewarded, can be served now.
    virtual int GetNumberOfAds(int adType) = 0;
    virtual void OnTrackingConsent(bool authorized) = 0;
};

} // namespace Korvale::Common
