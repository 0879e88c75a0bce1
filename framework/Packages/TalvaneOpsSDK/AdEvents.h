#pragma once

#include <string>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

// What the game asks for

struct BannerRequestedEvent {};
struct BannerHideRequestedEvent {};

struct InterstitialRequestedEvent {
    static constexpr int INT_OK = 0;
    static constexpr int INT_NO_LOADED_AD = 1;
    static constexpr int INT_FAILED_TO_LOAD = 2;
    static constexpr int INT_FAILED_TO_DISPLAY = 3;

    Callback<> onInterstitialEnd;
    Callback<int> onInterstitialFailed;
    /// Names the placement.
    std::string description;

    SUMMARY_MEMBERS(onInterstitialEnd, onInterstitialFailed, description)
};

/// One of the callbacks runs, or none while another rewarded advert is pending.
struct RewardedRequestedEvent {
    static constexpr int RW_OK = 0;
    static constexpr int RW_NO_LOADED_AD = 1;
    static constexpr int RW_FAILED_TO_LOAD = 2;
    static constexpr int RW_FAILED_TO_DISPLAY = 3;

    Callback<> onRewardedWatched;
    Callback<> onRewardedCanceled;
    Callback<int> onRewardedFailed;
    /// Names the placement.
    std::string description;

    SUMMARY_MEMBERS(onRewardedWatched, onRewardedCanceled, onRewardedFailed, description)
};

/// Asks how many adverts of a type are loaded, skip tickets aside. The listener writes the answer.
struct AskLoadedAdCountEvent : AnswerableEvent {
    static constexpr int INT_AD = 0;
    static constexpr int REWARDED_AD = 1;
    static constexpr int BANNER_AD = 2;
    static constexpr int NO_AD_COUNT_RESPONSE = -1;

    explicit AskLoadedAdCountEvent(int type) : adType(type) {}

    int adType;
    int numberOfLoadedAdsResult = NO_AD_COUNT_RESPONSE;

    SUMMARY_MEMBERS(adType, numberOfLoadedAdsResult)
};

// What is reported back

/// An advert has finished loading.
struct AdReadyEvent {
    static constexpr int INT_AD = 0;
    static constexpr int REWARDED_AD = 1;
    static constexpr int BANNER_AD = 2;

    int adType = INT_AD;

    SUMMARY_MEMBERS(adType)
};

struct AdShownEvent {
    static constexpr int INT_AD = 0;
    static constexpr int REWARDED_AD = 1;

    int adType = INT_AD;
    std::string adPointDescription;

    SUMMARY_MEMBERS(adType, adPointDescription)
};

/// What one advert has earned.
struct AdRevenueEvent {
    std::string adId;
    int adType = 0;
    std::string country;
    int mediationNetworkId = 0;
    std::string networkName;
    double revenue = 0.0;
    std::string currency;
    std::string place;

    SUMMARY_MEMBERS(adId, adType, country, mediationNetworkId, networkName, place, revenue, currency)
};

struct RewardedWatchedEvent {
    std::string description;

    SUMMARY_MEMBERS(description)
};

struct SkipItUsedEvent {
    float skipItCost = 0.0f;

    SUMMARY_MEMBERS(skipItCost)
};

} // namespace Korvale::Varnel::Common
