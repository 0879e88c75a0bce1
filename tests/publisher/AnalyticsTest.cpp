/*
 * Sends gameplay, advert and command events into the kit and compares what lands in three
 * analytics files: `product`, `attribution` and `platform`. One event can reach them under
 * different names, with different numbering and value types, so a test reads back each file it
 * cares about. User properties are taken from the last product record after a probe event. Other
 * tests restart the engine or load the statistics directly to check what `Prefs` keeps between
 * sessions.
 */
#include <limits>

#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "platform/Core/Random.h"
#include "platform/Storage/Prefs.h"
#include "platform/Text/Format.h"
#include "platform/Time/Time.h"
#include "publisher/Amplitude/UserGameplayStatistics.h"
#include "tests/publisher/KitTest.h"

namespace Testing {
namespace {

using PellodorSDK::UserGameplayStatistics;

class AnalyticsTest : public KitTest {
protected:
    // The properties travel with an event, so a probe is sent and read back as the last record.
    // The call itself adds a `Probe` to the file and, while printing is on, to the log.
    json UserProperties() {
        ConfigurableEvent::Send("Probe");
        return ReadEvents(folder.Path(), "product").back()["userProperties"];
    }
};

TEST_F(AnalyticsTest, EachServiceNumbersLevelsItsOwnWayAndOnlyOneHearsOfAFailure) {
    Start();
    // The product file takes the virtual index plus one, 12 to "13", as text; the other two take
    // the level index plus one, 2 to 3.
    Emit(LevelStartEvent{.LevelIndex = 2, .VirtualIndex = 12});
    Emit(LevelCompletedEvent{.LevelIndex = 2, .VirtualLevelIndex = 12, .IsSuccess = false});
    Emit(LevelCompletedEvent{.LevelIndex = 2, .VirtualLevelIndex = 12, .IsSuccess = true, .Score = 40});

    EXPECT_EQ(Sent("product", "LevelStart"),
              R"([{"level_id": "13", "level_number": "13", "wand_start": "starting_wand"}])"_json);
    EXPECT_EQ(Sent("product", "LevelEnd"),
              R"([{"level_id": "13", "level_number": "13", "wand_end": "starting_wand"}])"_json);
    EXPECT_EQ(Sent("attribution", "Level_finish_3"), R"([{"af_level": "3"}])"_json);
    EXPECT_EQ(Sent("attribution", "af_level_achieved"), R"([{"af_level": "3", "af_score": "40"}])"_json);
    EXPECT_EQ(Sent("platform", "level_start"), R"([{"level": 3, "level_name": "Level 3"}])"_json);
    EXPECT_EQ(Sent("platform", "level_end"), R"([{"level": 3, "level_name": "Level 3", "is_success": "False"},
                                                 {"level": 3, "level_name": "Level 3", "is_success": "True"}])"_json);
    // Two matches the two ends, failed and won, not the single start.
    EXPECT_EQ(UserProperties()["total_level_attempt"], 2);
}

TEST_F(AnalyticsTest, ValuesKeepTheirKindForOneServiceAndBecomeInvariantTextForTheOther) {
    // A decimal comma is set so that 0.1 would come out as "0,1" if the text were formatted with
    // the current culture.
    Culture::SetCurrent({",", "."});
    Start();
    ConfigurableEvent mixed{"Mixed", {{"flag", true}, {"whole", 3}, {"share", 0.1f}}};
    mixed.parameters.emplace_back().first = "none";
    Emit(mixed);

    EXPECT_EQ(Sent("product", "Mixed"), R"([{"none": null, "flag": true, "whole": 3, "share": 0.1}])"_json);
    EXPECT_EQ(Sent("platform", "Mixed"),
              R"([{"none": "", "flag": "True", "whole": "3", "share": "0.1"}])"_json);
}

TEST_F(AnalyticsTest, AShownAdvertIsReportedWithItsRevenue) {
    Start();
    Emit(RewardedRequestedEvent{[] {}});
    Frames();

    EXPECT_EQ(Sent("attribution", "af_ad_rewarded_show"),
              R"([{"af_quantity": "1", "af_description": ""}])"_json);
    const json revenue = Sent("attribution", "ad_revenue");
    // A banner has reported its own revenue first, so the rewarded advert is the last entry.
    EXPECT_EQ(revenue.front()["ad_type"], "Banner");
    EXPECT_EQ(revenue.back(), R"({"network_name": "House", "mediation_network": 3, "revenue": 0.0,
        "currency": "USD", "country": "ZZ", "ad_unit": "house-rewarded", "ad_type": "Rewarded",
        "placement": "place"})"_json);
    EXPECT_EQ(Sent("platform", "ad_impression").back(), R"({"ad_platform": "AppLovin", "ad_source": "House",
        "ad_unit_name": "house-rewarded", "ad_format": "rewarded", "value": 0.0, "currency": "USD"})"_json);
}

TEST_F(AnalyticsTest, AFirstSessionIsCountedInScaledTimeAndDrawsItsIdFromTheGamesGenerator) {
    // The copy is taken before the kit starts; drawing once from it must give the same id and
    // leave the same state, which shows that the start makes exactly one draw.
    RandomGenerator expected = Random();
    Start(61.9f);
    Time::SetScale(0.0f);
    // The 70 s at scale 0 must not count: the session lasts 61.9 s, cut to 61, and
    // `active_playtime` stays 1, whereas 131.9 s would hold two full minutes.
    Wait(70.0f);
    json properties = UserProperties();
    const std::string drawn = std::to_string(expected.Range(0, std::numeric_limits<int>::max()));
    EXPECT_EQ(Random().State(), expected.State());
    EXPECT_EQ(properties["account_id"], drawn);
    EXPECT_EQ(Prefs::GetString("accountId"), drawn);
    properties.erase("account_id");
    EXPECT_EQ(properties, json({{"current_level_number", 0},
                                {"app_version", Application::Version()},
                                {"total_level_attempt", 0},
                                {"install_date", "2026-01-05"},
                                {"network_status", "Wifi"},
                                {"total_sessions", 1},
                                {"first_app_version", Application::Version()},
                                {"is_end_game", false},
                                {"nb_active_days", 1},
                                {"active_playtime", 1}}));

    // Destroying the engine is what writes `SessionEnd`.
    engine.reset();
    EXPECT_EQ(Sent("product", "SessionStart"), R"([{"first_daily_session": true, "session_id": 1}])"_json);
    EXPECT_EQ(Sent("product", "SessionEnd"),
              R"([{"first_daily_session": true, "session_id": 1, "session_duration": 61}])"_json);
}

TEST_F(AnalyticsTest, AnEventBeforeTheFirstFrameIsSentAndCountsNoExtraSession) {
    Start(0.0f);
    ConfigurableEvent::Send("Early");
    Run(1.0f);
    EXPECT_EQ(Sent("product", "Early").size(), 1U);
    EXPECT_EQ(Sent("platform", "Early").size(), 0U) << "the dependency check had not passed";
    EXPECT_EQ(Prefs::GetInt("totalSessions"), 1);
}

TEST_F(AnalyticsTest, CommandsSetTheAccountIdAndSwitchPrinting) {
    Start();
    // Only the first line changes the id: a missing argument and a command in capitals are both
    // ignored.
    for (const std::string_view line : {"ampId 42", "ampId", "AMPID 7", "ampDebug on", "ampDebug maybe"}) {
        Emit(CommandEvent{Split(line)});
    }
    EXPECT_EQ(UserProperties()["account_id"], "42");
    EXPECT_EQ(Prefs::GetString("accountId"), "42");

    Emit(CommandEvent{{"ampDebug", "off"}});
    ConfigurableEvent::Send("Probe");
    // Printing was on for the probe in `UserProperties` and off for this one. A 0 here would mean
    // that "maybe" had switched it off, a 2 that "off" was ignored.
    EXPECT_EQ(log.Count("TITLE: Probe"), 1);
}

TEST_F(AnalyticsTest, AnAccountIdSetByCommandOutlivesARestartEvenWhenEmpty) {
    Start();
    Emit(CommandEvent{{"ampId", ""}});
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = folder.Path(), .seed = 1});
    Scenes::Register("Empty", {});
    engine->Start({});
    const RandomState before = Random().State();
    Start();

    EXPECT_EQ(UserProperties()["account_id"], "");
    // The fallback tells a stored empty value from a missing key.
    EXPECT_EQ(Prefs::GetString("accountId", "none stored"), "");
    EXPECT_EQ(Random().State(), before) << "no new id was drawn";
}

TEST_F(AnalyticsTest, ActiveDaysGrowOnceForEachUtcDayWithAStart) {
    Prefs::SetString("firstAppVersion", "0.9.0");
    // A year later the count grows by one only, as it counts days with a start, not days gone by.
    const std::tuple<const char*, bool, int> starts[] = {{"2026-01-05 00:00", true, 1},
                                                         {"2026-01-05 23:59", false, 1},
                                                         {"2026-01-06 00:00", true, 2},
                                                         {"2027-01-06 00:00", true, 3}};
    int sessions = 0;
    for (const auto& [time, isFirstToday, days] : starts) {
        utcNow = time;
        UserGameplayStatistics statistics;
        statistics.Load();
        EXPECT_EQ(statistics.firstSessionToday, isFirstToday) << time;
        EXPECT_EQ(statistics.nbActiveDays, days) << time;
        EXPECT_EQ(statistics.totalSessions, ++sessions);
        EXPECT_EQ(statistics.installDate, "2026-01-05");
        EXPECT_EQ(statistics.firstAppVersion, "0.9.0");
    }
}

TEST_F(AnalyticsTest, DamagedStatisticsAreMendedAndOfflineIsReported) {
    // An id of the wrong kind is replaced, a full session counter stays put instead of
    // overflowing, a negative count goes to 0, and an unreadable date counts as a new day, 6 to 7.
    Prefs::SetInt("accountId", 5);
    Prefs::SetInt("totalSessions", std::numeric_limits<int>::max());
    Prefs::SetInt("totalLevelAttempt", -4);
    Prefs::SetInt("nbActiveDays", 6);
    Prefs::SetString("lastSessionDateStr", "the day before");
    Application::OverrideNetworkReachable(false);
    Start();

    const json properties = UserProperties();
    EXPECT_NE(properties["account_id"], "");
    EXPECT_EQ(properties["total_sessions"], std::numeric_limits<int>::max());
    EXPECT_EQ(properties["total_level_attempt"], 0);
    EXPECT_EQ(properties["nb_active_days"], 7);
    EXPECT_EQ(properties["network_status"], "offline");
}

} // namespace
} // namespace Testing
