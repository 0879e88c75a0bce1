/*
 * Passes won levels, shown adverts and advert revenue from the event bus to the attribution
 * client, under the event names and keys chosen here. OnEnabled subscribes the handlers, and
 * OnFirstFrame sets the client up from the settings and starts it. The handlers keep no state of
 * their own: each builds its event from what it receives and sends it at once.
 */
#include "publisher/AppsFlyer/AppsFlyerIntegration.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Services/Analytics/Attribution.h"
#include "platform/Text/Format.h"
#include "publisher/AnalyticsSupport.h"

namespace PellodorSDK {
namespace {

const char* AdTypeName(int adType) {
    switch (adType) {
        case AdShownEvent::INT_AD: return "Interstitial";
        case AdShownEvent::REWARDED_AD: return "Rewarded";
        // Any type that is neither interstitial nor rewarded is reported as a banner.
        default: return "Banner";
    }
}

const char* AdShownEventName(int adType) {
    switch (adType) {
        case AdShownEvent::INT_AD: return "af_ad_interstitial_show";
        case AdShownEvent::REWARDED_AD: return "af_ad_rewarded_show";
        // Other types get the general name, in step with AdTypeName, which calls them banners.
        default: return "af_ad_show";
    }
}

} // namespace

void AppsFlyerIntegration::OnEnabled() {
    _subscriptions.Add(this, &AppsFlyerIntegration::OnLevelStart);
    _subscriptions.Add(this, &AppsFlyerIntegration::OnLevelCompleted);
    _subscriptions.Add(this, &AppsFlyerIntegration::OnAdShown);
    _subscriptions.Add(this, &AppsFlyerIntegration::OnAdRevenue);
}

void AppsFlyerIntegration::OnFirstFrame() {
    const AppsFlyerSettings* settings = Settings();
    // With no settings there is no key to start with, so the client is left alone.
    if (!settings) return;

    Attribution::Options options{
        .devKey = settings->DevKey, .appId = settings->AppID, .isDebug = settings->IsDebug};
    // The service looks conversion data up only for a receiver; the game has no use for it itself.
    if (settings->GetConversionData) options.onConversionData = {*this, [] {}};

    Attribution& client = Attribution::Instance();
    // The options are moved away here, so the conversion receiver has to be set before. Initialize
    // comes first because it brings the keys, and Start last, once advert revenue is set up.
    client.Initialize(std::move(options));
    client.StartAdRevenue(settings->IsDebug);
    client.Start();
}

void AppsFlyerIntegration::OnDisabled() {
    _subscriptions.Clear();
}

void AppsFlyerIntegration::OnAdRevenue(Sender /*sender*/, const AdRevenueEvent& e) {
    // Named once, so that the revenue record and the log line show the same type.
    const char* adType = AdTypeName(e.adType);
    Attribution::Instance().LogAdRevenue(
        {.networkName = e.networkName,
         .mediationNetwork = e.mediationNetworkId,
         .revenue = e.revenue,
         .currency = e.currency,
         .extras = {
             {"country", e.country}, {"ad_unit", e.adId}, {"ad_type", adType}, {"placement", "place"}}});
    Log::Info("On Ad Revenue event:");
    Log::Info("Ad type: {}", adType);
    Log::Info("Revenue: {} {}", e.currency, ToText(e.revenue));
}

void AppsFlyerIntegration::OnAdShown(Sender /*sender*/, const AdShownEvent& e) {
    Log::Info("Appsflyer Ad Shown event : {}", e.adType);
    Attribution::Instance().SendEvent(AdShownEventName(e.adType),
                                      {{"af_quantity", "1"}, {"af_description", e.adPointDescription}});
}

void AppsFlyerIntegration::OnLevelCompleted(Sender /*sender*/, const LevelCompletedEvent& e) {
    // A lost level sends nothing.
    if (!e.IsSuccess) return;
    // Uses `LevelIndex`, not the virtual index that the product analytics report. Index 4 gives
    // "5", so the events are "Level_finish_5", a name of its own for each level, and
    // "af_level_achieved", one name for all levels with the number and score as values.
    const std::string number = std::to_string(LevelNumberOf(e.LevelIndex));
    Attribution& client = Attribution::Instance();
    client.SendEvent("Level_finish_" + number, {{"af_level", number}});
    client.SendEvent("af_level_achieved", {{"af_level", number}, {"af_score", std::to_string(e.Score)}});
}

} // namespace PellodorSDK
