/*
 * Keeps the player's long-term figures in the prefs and hands them out as named parameters. Load
 * runs first and once for each session, as it counts the session and perhaps a new active day.
 * After that the counters are written to the prefs at every change, and Refresh rereads the
 * figures that change during play. ToDictionary only copies the members, so it is as current as
 * the last Refresh or counter call.
 */
#include "publisher/Amplitude/UserGameplayStatistics.h"

#include <limits>

#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "platform/Core/Random.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Storage/Prefs.h"
#include "platform/Time/WallClock.h"

namespace PellodorSDK {
namespace {

constexpr std::string_view kAccountIdKey = "accountId";
constexpr std::string_view kInstallDateKey = "installDate";
constexpr std::string_view kFirstAppVersionKey = "firstAppVersion";
constexpr std::string_view kTotalSessionsKey = "totalSessions";
constexpr std::string_view kTotalLevelAttemptKey = "totalLevelAttempt";
constexpr std::string_view kLastSessionDateKey = "lastSessionDateStr";
constexpr std::string_view kActiveDaysKey = "nbActiveDays";
constexpr std::string_view kActivePlayTimeKey = "activePlayTime";
constexpr std::string_view kIsEndGameKey = "isEndGame";

// UTC keeps the day from shifting with the device's time zone. Days are compared as text, so the
// format must stay the same as in stored values.
std::string Today() {
    return FormatDate(WallClock::UtcNow(), "yyyy-MM-dd");
}

// A negative stored value reads as 0, so a counter never starts below zero: -3 becomes 0, and the
// next count makes it 1.
int ReadCount(std::string_view key) {
    return std::max(Prefs::GetInt(key), 0);
}

void CountUp(int& count, std::string_view key) {
    // Widened before adding, since adding 1 to the largest int would overflow; the count stays at
    // that maximum instead.
    count = Saturate(std::int64_t{count} + 1);
    Prefs::SetInt(key, count);
}

/// The stored text. Where there is none, `first` is stored and stays.
std::string ReadOrKeep(std::string_view key, const std::string& first) {
    // An empty stored text counts as none here, unlike in LoadAccountId.
    if (Prefs::GetString(key).empty()) Prefs::SetString(key, first);
    return Prefs::GetString(key);
}

} // namespace

void UserGameplayStatistics::Load() {
    LoadAccountId();
    appVersion = Application::Version();
    totalLevelAttempt = ReadCount(kTotalLevelAttemptKey);
    installDate = LoadInstallDate();
    // The return value is not needed: the call is made to count this session and set
    // `totalSessions`.
    GetTotalSessions(true);
    LoadFirstAppVersion();
    LoadNbActiveDays();
    Refresh();
    // Registered last, so whoever finds the object on the bus sees loaded figures.
    InterfaceBus<UserGameplayStatistics>::Register(this);
}

void UserGameplayStatistics::UnLoad() {
    InterfaceBus<UserGameplayStatistics>::Remove(this);
}

void UserGameplayStatistics::Refresh() {
    // With no level service the last known level number stays.
    if (const LevelServiceLocator* levels = LevelServiceLocator::TryInstance()) {
        currentLevelNumber = levels->ActiveLoader().VirtualCurrentLevelIndex();
    }
    networkStatus = CheckNetworkStatus();
    isEndGame = Prefs::GetInt(kIsEndGameKey) == 1;
    // Rereading loses nothing, because UpdateTime stores each new minute at once.
    activePlayTime = ReadCount(kActivePlayTimeKey);
}

ConfigurableEvent::Parameters UserGameplayStatistics::ToDictionary(ConfigurableEvent::Parameters inDict,
                                                                   bool clearAll) const {
    if (clearAll) inDict.clear();
    // Replaces an entry of the same name where it stands, else appends one. An `inDict` that
    // already holds "app_version" keeps its place in the order but gets the current value, and
    // entries with other names are left alone.
    const auto set = [&inDict](const char* name, AnyValue value) {
        const auto found =
            std::ranges::find_if(inDict, [name](const auto& entry) { return entry.first == name; });
        if (found == inDict.end()) {
            inDict.emplace_back(name, std::move(value));
        } else {
            found->second = std::move(value);
        }
    };
    set("account_id", accountId);
    set("current_level_number", currentLevelNumber);
    set("app_version", appVersion);
    set("total_level_attempt", totalLevelAttempt);
    set("install_date", installDate);
    set("network_status", networkStatus);
    set("total_sessions", totalSessions);
    set("first_app_version", firstAppVersion);
    set("is_end_game", isEndGame);
    set("nb_active_days", nbActiveDays);
    set("active_playtime", activePlayTime);
    return inDict;
}

// Counts at most one minute a call, however long the delta. With steps of 0.5 seconds the 120th
// call reaches 60 and adds the minute. The part of a minute gathered so far lives only in memory
// and is not carried into the next session.
void UserGameplayStatistics::UpdateTime(float deltaTimeInSeconds) {
    oneMinuteCounter += deltaTimeInSeconds;
    if (oneMinuteCounter < ONE_MIN_IN_SECONDS) return;
    oneMinuteCounter = 0.0f;
    CountUp(activePlayTime, kActivePlayTimeKey);
}

void UserGameplayStatistics::OnLevelAttempt() {
    CountUp(totalLevelAttempt, kTotalLevelAttemptKey);
}

void UserGameplayStatistics::SetAccountId(std::string id) {
    accountId = std::move(id);
    Prefs::SetString(kAccountIdKey, accountId);
}

void UserGameplayStatistics::LoadAccountId() {
    // Any stored text is the id, the empty one that "ampId" may set included. Only a value of another type
    // counts as none.
    const auto stored = Prefs::All().find(kAccountIdKey);
    if (stored == Prefs::All().end() || !std::holds_alternative<std::string>(stored->second)) {
        // The new id is a random non-negative int, stored as text so that the next start finds a
        // string and keeps it.
        Prefs::SetString(kAccountIdKey, std::to_string(Random().Range(0, std::numeric_limits<int>::max())));
    }
    accountId = Prefs::GetString(kAccountIdKey);
    Log::Info("Amplitude account id: {}", accountId);
}

std::string UserGameplayStatistics::LoadInstallDate() {
    return ReadOrKeep(kInstallDateKey, Today());
}

int UserGameplayStatistics::GetTotalSessions(bool /*increment*/) {
    // Starts from the stored count at each call, so every call adds one session to the prefs; a
    // stored 7 gives 8.
    totalSessions = ReadCount(kTotalSessionsKey);
    CountUp(totalSessions, kTotalSessionsKey);
    return totalSessions;
}

void UserGameplayStatistics::LoadFirstAppVersion() {
    firstAppVersion = ReadOrKeep(kFirstAppVersionKey, Application::Version());
}

void UserGameplayStatistics::LoadNbActiveDays() {
    nbActiveDays = ReadCount(kActiveDaysKey);
    // The check also stores today's date, so it can be asked only once for each load: a second
    // call would find the same day. With 3 stored days and a last session yesterday, this start
    // gives 4 and sets `firstSessionToday`; another start today stays at 4 and leaves the flag
    // false.
    if (CheckLastSessionTime()) return;
    firstSessionToday = true;
    CountUp(nbActiveDays, kActiveDaysKey);
}

bool UserGameplayStatistics::CheckLastSessionTime() {
    const std::string today = Today();
    // Compared before the date is overwritten. Only equality counts, so a device clock that was
    // set back to another day also makes a new active day.
    const bool isSameDay = Prefs::GetString(kLastSessionDateKey) == today;
    Prefs::SetString(kLastSessionDateKey, today);
    return isSameDay;
}

std::string UserGameplayStatistics::CheckNetworkStatus() {
    switch (Application::GetReachability()) {
        case Reachability::CarrierData: return "data";
        case Reachability::LocalNetwork: return "Wifi";
        // Covers no connection and any other state not named above.
        default: return "offline";
    }
}

} // namespace PellodorSDK
