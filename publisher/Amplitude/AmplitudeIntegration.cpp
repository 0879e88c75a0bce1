/*
 * Turns game events into product-analytics events that go out with the player's current
 * statistics. The bus handlers lead to SendAmplitudeEvent, while the session events are sent as
 * `ConfigurableEvent`, the kind that OnConfigurableEvent passes on to it. Everything that needs
 * the statistics goes through Statistics(), whose first call starts the client and loads them. The
 * wand events only update `wandName`, which the level events then carry.
 */
#include "publisher/Amplitude/AmplitudeIntegration.h"

#include "game/Gameplay/Wand/Wand.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Services/Analytics/ProductAnalytics.h"
#include "platform/Time/Time.h"
#include "publisher/AnalyticsSupport.h"

namespace PellodorSDK {

void AmplitudeIntegration::SendAmplitudeEvent(const std::string& title,
                                              const ConfigurableEvent::Parameters& parameters,
                                              bool printDebugAnywaysOn) {
    // Must come before the check below: this call is what starts the client and sets
    // `_isClientStarted`, so checking first would drop an event that arrives before anything else
    // has asked for the statistics.
    UserGameplayStatistics& statistics = Statistics();
    if (!_isClientStarted) return;

    // The figures are refreshed and set as user properties before the event is logged, so that it
    // goes out with the level and network state of this moment.
    statistics.Refresh();
    Log::Info("Sending Amplitude Event : {}", title);
    ProductAnalytics::Instance().SetUserProperties(ToAnalytics(statistics.ToDictionary()));
    ProductAnalytics::Instance().LogEvent(title, ToAnalytics(parameters));

    // Either flag is enough for the full printout; it affects only the log, as the event has
    // already been handed over.
    if (!printDebugAnywaysOn && !debugOn) return;
    Log::Info("------------- AMPLITUDE EVENT ----------------------");
    Log::Info("TITLE: {}", title);
    Log::Info("PARAMETERS:");
    PrintDict(parameters);
    Log::Info("----------------------------------------------------");
}

void AmplitudeIntegration::SendSessionStartEvent() {
    // Loading has already counted the session that starts here, so the very first run reports a
    // `session_id` of 1.
    const UserGameplayStatistics& statistics = Statistics();
    Log::Info("Amplitude: Sending Session Start Event");
    ConfigurableEvent::Send("SessionStart", {"first_daily_session", statistics.firstSessionToday,
                                             "session_id", statistics.totalSessions});
    // The duration runs from this point, so time added by earlier frames does not count.
    sessionTimeInSeconds = 0.0;
}

void AmplitudeIntegration::SendSessionEndEvent() {
    const UserGameplayStatistics& statistics = Statistics();
    // Whole seconds, rounded down: 59.9 is reported as 59.
    ConfigurableEvent::Send("SessionEnd",
                            {"first_daily_session", statistics.firstSessionToday, "session_id",
                             statistics.totalSessions, "session_duration", FloorToInt(sessionTimeInSeconds)});
}

void AmplitudeIntegration::OnEnabled() {
    _subscriptions.Add(this, &AmplitudeIntegration::OnLevelStart);
    _subscriptions.Add(this, &AmplitudeIntegration::OnLevelCompleted);
    _subscriptions.Add(this, &AmplitudeIntegration::OnConfigurableEvent);
    _subscriptions.Add(this, &AmplitudeIntegration::OnWandChanged);
    _subscriptions.Add(this, &AmplitudeIntegration::OnWandEvolved);
    _subscriptions.Add(this, &AmplitudeIntegration::OnCommand);
}

void AmplitudeIntegration::OnFirstFrame() {
    SendSessionStartEvent();
}

void AmplitudeIntegration::OnFrame() {
    // Play time is counted with or without a started client, since the statistics load in both
    // cases.
    Statistics().UpdateTime(Time::Delta());
    sessionTimeInSeconds += Time::Delta();
}

// Looks at the pointer instead of calling Statistics(), which would load the figures and so count
// a new session just to end it.
void AmplitudeIntegration::OnQuit() {
    Log::Info("Amplitude: The application is quitting");
    // A session that never began has no end.
    if (userStatistics) SendSessionEndEvent();
}

void AmplitudeIntegration::OnDisabled() {
    _subscriptions.Clear();
}

void AmplitudeIntegration::OnLevelStart(Sender /*sender*/, const LevelStartEvent& e) {
    // Virtual index 4 is reported as "5", under both `level_id` and `level_number`.
    const std::string number = std::to_string(LevelNumberOf(e.VirtualIndex));
    Log::Info("Amplitude: Sending level started event level:{}", number);
    SendAmplitudeEvent("LevelStart",
                       {{"level_id", number}, {"level_number", number}, {"wand_start", wandName}});
}

void AmplitudeIntegration::OnLevelCompleted(Sender /*sender*/, const LevelCompletedEvent& e) {
    // Counts lost and won levels alike, and does so before sending, so that "LevelEnd" already
    // carries the new attempt total.
    Statistics().OnLevelAttempt();
    if (!e.IsSuccess) return;
    const std::string number = std::to_string(LevelNumberOf(e.VirtualLevelIndex));
    SendAmplitudeEvent("LevelEnd", {{"level_id", number}, {"level_number", number}, {"wand_end", wandName}});
}

void AmplitudeIntegration::OnConfigurableEvent(Sender /*sender*/, const ConfigurableEvent& e) {
    SendAmplitudeEvent(e.title, e.parameters);
}

void AmplitudeIntegration::OnWandChanged(Sender /*sender*/, const ChangeWandEvent& e) {
    // Kept as an own copy of the name, so later level events do not depend on the wand object
    // still being there.
    wandName = e.wand->Get<Wand>().wandName;
}

void AmplitudeIntegration::OnWandEvolved(Sender /*sender*/, const EvolvedEvent& e) {
    // With no wand manager the previous name stays.
    if (const WandManager* wands = WandManager::TryInstance())
        wandName = wands->GetWandAt(e.wandIndex).wandName;
}

void AmplitudeIntegration::OnCommand(Sender /*sender*/, const CommandEvent& e) {
    // Both commands need an argument. They are matched exactly: "ampDebug" with anything but "on"
    // or "off" leaves the flag as it was.
    if (e.parameters.size() < 2) return;
    const std::string& command = e.parameters[0];
    const std::string& argument = e.parameters[1];
    if (command == "ampDebug" && (argument == "on" || argument == "off")) debugOn = argument == "on";
    if (command == "ampId") Statistics().SetAccountId(argument);
}

// The loading part must run once for each session, because Load counts a session and may count an
// active day.
UserGameplayStatistics& AmplitudeIntegration::Statistics() {
    if (userStatistics) return *userStatistics;

    Log::Info("App version {}", Application::Version());
    // With no settings the client stays off and SendAmplitudeEvent drops its events, but the
    // statistics still load and count. Later calls return early, so the start is not tried again.
    if (const AmplitudeSettings* settings = Settings()) {
        ProductAnalytics::Instance().Initialize({.serverUrl = settings->ServerUrl,
                                                 .apiKey = settings->APIKey,
                                                 .isLogging = true,
                                                 .tracksSessions = true});
        _isClientStarted = true;
    }
    // The pointer is set before Load, so a call to Statistics() made while loading would get this
    // object and not begin a second load.
    userStatistics = std::make_unique<UserGameplayStatistics>();
    userStatistics->Load();
    return *userStatistics;
}

} // namespace PellodorSDK
