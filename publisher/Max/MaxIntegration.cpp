/*
 * Joins the game to the advert mediation. `OnCreated` builds one manager for each of the three
 * formats, `OnEnabled` connects them to the mediation's reports, and `InitMax` starts the
 * mediation, whose initialized report sets off the first loads. Requests to show an advert are
 * handed to the managers, interstitials only after a cooldown check. Paid adverts of all three
 * formats are passed on as `AdRevenueEvent`.
 */
#include "publisher/Max/MaxIntegration.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Time/Time.h"
#include "publisher/AnalyticsSupport.h"

namespace PellodorSDK {

void MaxIntegration::InitMax() {
    Log::Info("InitMax of MaxIntegration");
    const PellodorSDKSettings* settings = Settings();
    if (!settings) return;
    // The key is set before `Initialize`. Without settings there is no key, and the mediation is
    // not started.
    Mediation::Instance().SetSdkKey(settings->m_MaxSettings.SdkKey);
    Mediation::Instance().Initialize();
}

void MaxIntegration::ShowInterstitialAd(Callback<> onInterstitialEnd, bool bypassCooldown) {
    if (bypassCooldown || Time::Now() > _instertitialReadyTime) {
        _interstitialAdManager->ShowInterstitialAd(std::move(onInterstitialEnd));
    } else {
        // During the cooldown the callback runs at once without an advert, so a caller that waits
        // for the end can go on.
        onInterstitialEnd();
    }
}

void MaxIntegration::ShowRewardedAd(Callback<> giveRewardAction, Callback<> cancelRewardAction,
                                    Callback<int> rewardedFailedAction) {
    _revardedAdManager->ShowRewardedAd(std::move(giveRewardAction), std::move(cancelRewardAction),
                                       std::move(rewardedFailedAction));
}

void MaxIntegration::PutInstertitialInInitialCooldown() {
    if (const PellodorSDKSettings* settings = Settings()) {
        // The cooldown's length is read once, at this call, and a later remote change does not
        // move the time. Called at 10 with a length of 30, it gives 40: a request at exactly 40 is
        // still turned down, and one after that is served.
        _instertitialReadyTime =
            Time::Now() + settings->m_MaxSettings.InitialInterstitialCooldownRemoteConfig.Value();
    }
}

int MaxIntegration::GetNumberOfLoadedAds(int adType) const {
    switch (adType) {
        case AskLoadedAdCountEvent::INT_AD: return _interstitialAdManager->GetNumberOfLoadedAds();
        case AskLoadedAdCountEvent::REWARDED_AD: return _revardedAdManager->GetNumberOfLoadedAds();
        default: return 0;
    }
}

bool MaxIntegration::TestingAdsWillShow() {
    // A parameter without an answer counts as 0, which means no.
    return GameParamRequestEvent::AskInt(this, TESTING_ADS_WILL_SHOW_PARAM_NAME).value_or(0) > 0;
}

void MaxIntegration::OnCreated() {
    // The managers are needed without settings too: they tell each asker that there is no advert.
    const PellodorSDKSettings* all = Settings();
    // Taken as a copy, so that default settings can take the place of missing ones and the code
    // below needs no null checks.
    const MaxSettings settings = all ? all->m_MaxSettings : MaxSettings();
    // Only the exact name "iPhone" selects the `Ios` ids; every other platform name gets the other
    // set.
    const bool isIPhone = Application::PlatformName() == "iPhone";
    intAdUnitId = isIPhone ? settings.INTAdUnitIDIos : settings.INTAdUnitID;
    rvAdUnitId = isIPhone ? settings.RVAdUnitIDIos : settings.RVAdUnitID;
    bannerAdUnitId = isIPhone ? settings.BannerAdUnitIDIos : settings.BannerAdUnitID;

    // The managers must exist before `OnEnabled`, which uses them without a null check. The two
    // full-screen ones also get this component as their host, to run their delayed retries.
    _interstitialAdManager = std::make_unique<MaxInterstitialAdManager>(*this, intAdUnitId);
    _revardedAdManager = std::make_unique<MaxRevardedAdManager>(*this, rvAdUnitId);
    _bannerAdManager = std::make_unique<MaxBannerAdManager>(bannerAdUnitId, settings.BannerPosition);
}

void MaxIntegration::OnEnabled() {
    _interstitialAdManager->OnEnable();
    _revardedAdManager->OnEnable();
    _bannerAdManager->OnEnable();
    _subscriptions.Add(this, &MaxIntegration::OnAskLoadedAdCount);
    _reports.Add(Mediation::Instance().onInitialized, this,
                 [] { SendBootstrapEvent(BOOT_STEP_NAME_MAX_INIT); });
    ReportRevenueOf(AdFormat::Interstitial, AdReadyEvent::INT_AD);
    ReportRevenueOf(AdFormat::Rewarded, AdReadyEvent::REWARDED_AD);
    ReportRevenueOf(AdFormat::Banner, AdReadyEvent::BANNER_AD);
}

void MaxIntegration::OnFrame() {
    maxSdkInitTime += Time::Delta();
}

// Undoes everything `OnEnabled` connected, so that enabling the component again does not handle
// each report twice.
void MaxIntegration::OnDisabled() {
    _interstitialAdManager->OnDisable();
    _revardedAdManager->OnDisable();
    _bannerAdManager->OnDisable();
    _subscriptions.Clear();
    _reports.Clear();
}

void MaxIntegration::OnAskLoadedAdCount(Sender /*sender*/, AskLoadedAdCountEvent& e) const {
    // The answer is written into the asker's own event, which is why the event is taken by a
    // reference that is not const.
    e.numberOfLoadedAdsResult = GetNumberOfLoadedAds(e.adType);
}

// The ad type is captured with the handler because the mediation's report carries only its own
// format. The country is looked up when an advert is paid, not when the handler is added.
void MaxIntegration::ReportRevenueOf(AdFormat format, int adType) {
    _reports.Add(Mediation::Instance().Reports(format).onRevenuePaid, this,
                 [this, adType](const AdInfo& advert) {
                     EventBus<AdRevenueEvent>::Emit(
                         this, {.adId = advert.adUnitId,
                                .adType = adType,
                                .country = Mediation::Instance().Configuration().countryCode,
                                .mediationNetworkId = APPLOVIN_MAX_MEDIATION_NETWORK_ID,
                                .networkName = advert.networkName,
                                .revenue = advert.revenue,
                                .currency = "USD"});
                 });
}

} // namespace PellodorSDK
