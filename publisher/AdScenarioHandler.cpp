/*
 * Decides for each advert request whether a skip ticket pays for it, the caller is answered at
 * once or the SDK gets it, and reports the full-screen adverts. Requests arrive as bus events or
 * through `IAdvertisement`, and both ways end in the same Show methods. Interstitials must pass a
 * switch and a cooldown, measured on a clock that OnFrame advances and both full-screen kinds set
 * back to zero. OnEnabled connects the component to the buses and OnDisabled takes it off again.
 */
#include "publisher/AdScenarioHandler.h"

#include "framework/GameParameters/GameParameterTable.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "game/Gameplay/Managers/SkipItManager.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Services/MinorServices.h"
#include "platform/Text/Format.h"
#include "platform/Time/Time.h"
#include "publisher/PellodorSDK.h"

namespace PellodorSDK {

void AdScenarioHandler::ShowBanner() {
    if (BannerWillBeShown()) PellodorSDK::Instance().ShowBanner();
}

// Asks no switch, unlike ShowBanner, so a banner that is already up can be taken down after its
// switch went to 0.
void AdScenarioHandler::HideBanner() {
    PellodorSDK::Instance().HideBanner();
}

void AdScenarioHandler::ShowRewardedAd(Callback<> onAdWatched, Callback<> onAdCanceled,
                                       Callback<int> onAdFailed, std::string description) {
    // The ticket comes before the switch, so one is spent even while rewarded adverts are off.
    // This path neither reports an advert nor restarts the cooldown.
    if (TrySkipit()) {
        onAdWatched();
        return;
    }
    ReportAdShow(description, "rewarded", maxIntegration->GetRewardedAdUnitId());
    if (!GetAdEnabledParam(REWARDED_AD_ENABLE_PARAM_NAME)) {
        onAdWatched();
        return;
    }
    // The callbacks may be moved only here, after the last early return that still calls one of
    // them.
    PellodorSDK::Instance().ShowRewardedAd(std::move(onAdWatched), std::move(onAdCanceled),
                                           std::move(onAdFailed));
    timeSinceLastVideoAd = 0.0;
}

// A refused request still calls `onAdFinished`, so a caller that waits for the end of the advert
// carries on at once.
void AdScenarioHandler::ShowInterstitialAd(Callback<> onAdFinished, std::string description) {
    if (!InterstitialWillBeShown()) {
        onAdFinished();
        return;
    }
    ReportAdShow(description, "interstitial", maxIntegration->GetIntAdUnitId());
    PellodorSDK::Instance().ShowInterstitialAd(std::move(onAdFinished), false);
    timeSinceLastVideoAd = 0.0;
}

int AdScenarioHandler::GetNumberOfAds(int adType) {
    const SkipItManager* tickets = InterfaceBus<SkipItManager>::Get();
    // An overdrawn stock must not hide a loaded advert.
    const std::int64_t ticketCount = tickets ? std::max(tickets->GetNumberOfSkipIts(), 0) : 0;
    // Added in 64 bits and then brought back to int, so that large counts cannot wrap. 3 tickets
    // and 1 loaded advert give 4; a stock of -2 and 1 loaded advert give 1.
    return Saturate(ticketCount + PellodorSDK::Instance().GetNumberOfLoadedAds(adType));
}

void AdScenarioHandler::OnTrackingConsent(bool authorized) {
    Log::Info("On Tracking Consent {}", ToText(authorized));
    maxIntegration->InitMax();
    Log::Info("InitMax called");
}

bool AdScenarioHandler::TrySkipit() const {
    SkipItManager* tickets = InterfaceBus<SkipItManager>::Get();
    // With no ticket manager on the bus nothing is spent, and the request goes on as a normal
    // advert.
    return tickets && tickets->SpendSkipIt(skipItCostPerRewardedAd);
}

// Reads the cooldown afresh before comparing. With a cooldown of 30 and a rewarded advert passed
// on at second 100, an interstitial is refused at 120 and let through at 130. The clock starts at
// 0, so the first interstitial has to wait as well.
bool AdScenarioHandler::InterstitialWillBeShown() {
    GetInterstitialCooldownValue();
    Log::Info("timeSinceLastVideoAd: {}", ToText(static_cast<float>(timeSinceLastVideoAd)));
    Log::Info("interstitialCooldown: {}", ToText(interstitialCooldown));
    return GetAdEnabledParam(INT_AD_ENABLE_PARAM_NAME) && timeSinceLastVideoAd >= interstitialCooldown;
}

bool AdScenarioHandler::BannerWillBeShown() {
    return GetAdEnabledParam(BANNER_AD_ENABLE_PARAM_NAME);
}

bool AdScenarioHandler::GetAdEnabledParam(std::string_view paramName) {
    // A parameter that is not set falls back to 1, so adverts are on unless a value of 0 or less
    // turns them off.
    return GameParameterTable::ReadInt(paramName, 1) > 0;
}

void AdScenarioHandler::GetInterstitialCooldownValue() {
    // With no parameter table the last known cooldown stays in force. With a table that lacks the
    // parameter it becomes 0, which lets every interstitial past the clock.
    if (InterfaceBus<GameParameterTable>::Get()) {
        interstitialCooldown = GameParameterTable::ReadFloat(interstitialCooldownParamName, 0.0f);
    }
    Log::Info("Interstitial cool down value: {}", ToText(interstitialCooldown));
}

void AdScenarioHandler::OnBannerShowParameter(const AnyValue& value) {
    // Only a whole number counts: a float, a text or a missing value gives null here and shows
    // nothing.
    const int* number = std::get_if<int>(&value);
    if (number && *number > 0) PellodorSDK::Instance().ShowBanner();
}

void AdScenarioHandler::OnCreated() {
    AdNetwork::Instance().Initialize();
}

void AdScenarioHandler::OnEnabled() {
    _subscriptions.Add(this, &AdScenarioHandler::OnRewardedRequested);
    _subscriptions.Add(this, &AdScenarioHandler::OnInterstitialRequested);
    // ShowBanner and HideBanner take no event, so its type has to be named; the two handlers above
    // carry it in their signature.
    _subscriptions.Add<BannerRequestedEvent>(this, &AdScenarioHandler::ShowBanner);
    _subscriptions.Add<BannerHideRequestedEvent>(this, &AdScenarioHandler::HideBanner);
    InterfaceBus<IAdvertisement>::Register(this, adInterfacePriority);
}

void AdScenarioHandler::OnFirstFrame() {
    maxIntegration->InitMax();
    OnTrackingConsent(true);
    GetInterstitialCooldownValue();
}

void AdScenarioHandler::OnFrame() {
    // Scaled time, so the cooldown stands still while the game's time does.
    timeSinceLastVideoAd += Time::Delta();
}

void AdScenarioHandler::OnDisabled() {
    _subscriptions.Clear();
    InterfaceBus<IAdvertisement>::Remove(this);
}

void AdScenarioHandler::OnRewardedRequested(Sender /*sender*/, const RewardedRequestedEvent& e) {
    // The event is const, so the callbacks are copied into the call, and ShowRewardedAd moves only
    // its own copies.
    ShowRewardedAd(e.onRewardedWatched, e.onRewardedCanceled, e.onRewardedFailed, e.description);
}

void AdScenarioHandler::OnInterstitialRequested(Sender /*sender*/, const InterstitialRequestedEvent& e) {
    ShowInterstitialAd(e.onInterstitialEnd, e.description);
}

void AdScenarioHandler::ReportAdShow(const std::string& description, const std::string& adType,
                                     const std::string& adUnitId) {
    // A request that names no placement reports none.
    const AnyValue context = description.empty() ? AnyValue() : AnyValue(description);
    EventBus<ConfigurableEvent>::Emit(
        this, {"AdShow", {{"context", context}, {"ad_type", adType}, {"ad_unit_id", adUnitId}}});
}

} // namespace PellodorSDK
