/*
 * Turns the game's own events into platform analytics events. Nothing is subscribed until the
 * dependency check has passed; from then on, level and configurable events arrive through
 * `_subscriptions` and paid adverts through `_reports`. Both level handlers go through
 * `LogLevelEvent`, so start and end share the same level parameters. Disabling the component
 * clears both sets, which ends the sending.
 */
#include "publisher/Firebase/Analytics/FirebaseAnalyticsIntegration.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Services/Analytics/PlatformAnalytics.h"
#include "platform/Text/Format.h"
#include "publisher/AnalyticsSupport.h"

namespace PellodorSDK {
namespace {

/// `isSuccess` is given at a level's end only.
void LogLevelEvent(std::string_view name, int levelIndex, std::optional<bool> isSuccess = {}) {
    const std::int64_t level = LevelNumberOf(levelIndex);
    // The name is built from the converted number and not from the raw index, so both parameters
    // agree: a level number of 5 gives "Level 5".
    const std::string levelName = fmt::format("Level {}", level);
    AnalyticsParameters parameters{{PlatformAnalytics::kLevelParameter, level},
                                   {PlatformAnalytics::kLevelNameParameter, levelName}};
    // Tests whether a result was given, not what it is. A lost level therefore still sends
    // `is_success` with the text for false, while a level's start sends no such parameter.
    if (isSuccess) parameters.emplace_back("is_success", ToText(*isSuccess));
    PlatformAnalytics::Instance().LogEvent(name, parameters);

    Log::Info("FirebaseAnalyticsIntegration {} event, level:{}, levelName:{}{}", name, level, levelName,
              isSuccess ? ", success:" + ToText(*isSuccess) : "");
}

} // namespace

void FirebaseAnalyticsIntegration::OnDependenciesChecked() {
    dependenciesFixed = true;
    SubscribeEvents();
}

void FirebaseAnalyticsIntegration::SubscribeEvents() {
    _subscriptions.Add(this, &FirebaseAnalyticsIntegration::OnLevelStartAnalytics);
    _subscriptions.Add(this, &FirebaseAnalyticsIntegration::OnLevelCompletedAnalytics);
    _subscriptions.Add(this, &FirebaseAnalyticsIntegration::OnConfigurableEvent);
    // One handler serves each format in `kAdFormats`; it reads the format back from the report
    // itself.
    for (const AdFormat format : kAdFormats) {
        _reports.Add(Mediation::Instance().Reports(format).onRevenuePaid, this,
                     &FirebaseAnalyticsIntegration::OnAdRevenuePaidEvent);
    }
}

// The title becomes the event's name unchanged, and the parameters are sent as texts.
void FirebaseAnalyticsIntegration::ProcessConfigurableEvent(const ConfigurableEvent& e) {
    PlatformAnalytics::Instance().LogEvent(e.title, ToAnalyticsTexts(e.parameters));
    Log::Info("Send Firebase event: {}", e.title);
    Log::Info("Parameters:");
    PrintDict(e.parameters);
}

void FirebaseAnalyticsIntegration::OnDisabled() {
    _subscriptions.Clear();
    _reports.Clear();
}

void FirebaseAnalyticsIntegration::OnConfigurableEvent(Sender /*sender*/, const ConfigurableEvent& e) {
    ProcessConfigurableEvent(e);
}

void FirebaseAnalyticsIntegration::OnLevelStartAnalytics(Sender /*sender*/, const LevelStartEvent& e) {
    LogLevelEvent(PlatformAnalytics::kLevelStartEvent, e.LevelIndex);
}

void FirebaseAnalyticsIntegration::OnLevelCompletedAnalytics(Sender /*sender*/,
                                                             const LevelCompletedEvent& e) {
    LogLevelEvent(PlatformAnalytics::kLevelEndEvent, e.LevelIndex, e.IsSuccess);
}

// The revenue is sent as it stands in the report, with the currency fixed to USD; the conversion
// to text is for the log line alone.
void FirebaseAnalyticsIntegration::OnAdRevenuePaidEvent(const AdInfo& impressionData) {
    PlatformAnalytics::Instance().LogEvent("ad_impression",
                                           {{"ad_platform", "AppLovin"},
                                            {"ad_source", impressionData.networkName},
                                            {"ad_unit_name", impressionData.adUnitId},
                                            {"ad_format", std::string(NameOf(impressionData.format))},
                                            {"value", impressionData.revenue},
                                            {"currency", "USD"}});
    Log::Info("Firebase ad revenue event: ");
    Log::Info("Revenue: {} USD", ToText(impressionData.revenue));
}

} // namespace PellodorSDK
