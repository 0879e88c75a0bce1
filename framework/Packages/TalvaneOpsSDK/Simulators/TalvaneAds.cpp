/*
 * Simulates an advert service that counts the loaded adverts of each type. The first frame starts
 * one interstitial and one rewarded load; each finishes after a random wait, raises its count and
 * is announced on the bus. Showing an advert spends one and starts loading its replacement.
 * Requests come as bus events or as direct interface calls, and both end in the same `Show`
 * methods.
 */
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneAds.h"

#include <stdexcept>

#include "framework/InterfaceBus/InterfaceBus.h"
#include "platform/Core/Random.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline AdManagement {
namespace {

constexpr const char* kNoBanners = "TalvaneAds: Banners are not implemented";

float DrawSeconds(int min, int max) {
    return static_cast<float>(Random().Range(min, max));
}

} // namespace

void TalvaneAds::ShowBanner() {
    // Banner calls throw, and `OnEnabled` subscribes to no banner event, so only direct callers
    // meet this exception.
    throw std::logic_error(kNoBanners);
}

void TalvaneAds::HideBanner() {
    throw std::logic_error(kNoBanners);
}

void TalvaneAds::ShowRewardedAd(Callback<> onAdWatched, Callback<> onAdCanceled, Callback<int> onAdFailed,
                                std::string /*description*/) {
    // With nothing loaded, only the failure callback runs and no display starts.
    if (GetNumberOfAds(AdReadyEvent::REWARDED_AD) == 0) {
        onAdFailed(RewardedRequestedEvent::RW_NO_LOADED_AD);
        return;
    }
    fakeRewardedAd->Display(DrawSeconds(minRewardedShowTime, maxRewardedShowTime), std::move(onAdWatched),
                            std::move(onAdCanceled));
    // The advert is spent as soon as its display begins, so a refused one costs as much as a
    // watched one, and the next load runs meanwhile.
    UseUp(AdReadyEvent::REWARDED_AD);
}

void TalvaneAds::ShowInterstitialAd(Callback<> onAdFinished, std::string /*description*/) {
    if (GetNumberOfAds(AdReadyEvent::INT_AD) == 0) {
        // A caller waiting for the end of the advert can go on even though none was shown; the
        // callback does not tell the two cases apart.
        onAdFinished();
        return;
    }
    fakeInterstitialAd->Display(DrawSeconds(minInterstitialShowTime, maxInterstitialShowTime),
                                std::move(onAdFinished));
    UseUp(AdReadyEvent::INT_AD);
}

int TalvaneAds::GetNumberOfAds(int adType) {
    // Types outside the range count as having no adverts, which makes the `Show` methods and the
    // bus query safe to index.
    return adType >= 0 && adType < NUM_AD_TYPES ? numberOfLoadedAds[adType] : 0;
}

void TalvaneAds::OnTrackingConsent(bool authorized) {
    Log::Info("Talvane ops, User authorized app tracking: {}", ToText(authorized));
}

void TalvaneAds::SimulateAdLoad(int adType) {
    StartRoutine(WaitAd(Random().Range(minAdWaitTime, maxAdWaitTime), adType));
}

Routine TalvaneAds::WaitAd(float waitTime, int adType) {
    co_await Seconds(waitTime);
    OnAdLoaded(adType);
}

void TalvaneAds::OnAdLoaded(int adType) {
    // The count rises before the event goes out, so a listener that asks for or shows an advert at
    // once finds it loaded.
    ++numberOfLoadedAds.at(adType);
    Log::Info("Ad ready");
    EventBus<AdReadyEvent>::Emit(this, {adType});
}

void TalvaneAds::OnEnabled() {
    _subscriptions.Add(this, &TalvaneAds::OnInterstitialRequested);
    _subscriptions.Add(this, &TalvaneAds::OnRewardedRequested);
    _subscriptions.Add(this, &TalvaneAds::OnAskLoadedAdCount);
    InterfaceBus<IAdvertisement>::Register(this);
}

void TalvaneAds::OnFirstFrame() {
    // The counts are cleared before the loads start. No banner load is started here, so that count
    // begins and stays at 0 unless `SimulateAdLoad` is called for it.
    numberOfLoadedAds = {};
    SimulateAdLoad(AdReadyEvent::INT_AD);
    SimulateAdLoad(AdReadyEvent::REWARDED_AD);
}

// Undoes both halves of `OnEnabled`, so a disabled service neither answers events nor is found on
// the interface bus.
void TalvaneAds::OnDisabled() {
    _subscriptions.Clear();
    InterfaceBus<IAdvertisement>::Remove(this);
}

void TalvaneAds::OnInterstitialRequested(Sender /*sender*/, const InterstitialRequestedEvent& e) {
    ShowInterstitialAd(e.onInterstitialEnd, e.description);
}

void TalvaneAds::OnRewardedRequested(Sender /*sender*/, const RewardedRequestedEvent& e) {
    ShowRewardedAd(e.onRewardedWatched, e.onRewardedCanceled, e.onRewardedFailed, e.description);
}

void TalvaneAds::OnAskLoadedAdCount(Sender /*sender*/, AskLoadedAdCountEvent& e) {
    // An unknown type is answered with 0; `NO_AD_COUNT_RESPONSE` remains only when no listener
    // writes a result.
    e.numberOfLoadedAdsResult = GetNumberOfAds(e.adType);
}

void TalvaneAds::UseUp(int adType) {
    // Both callers have first seen a nonzero count from `GetNumberOfAds`, so the type is within
    // range here.
    --numberOfLoadedAds[adType];
    SimulateAdLoad(adType);
}

} // namespace Korvale::Varnel::Common::inline AdManagement
