/*
 * Checks the services that keep their results on this machine: the event file, the crash reports
 * and the store review. The fixture stops the wall clock at one moment, which makes the times in
 * records and the names of reports predictable. Most tests then compare the files left in the
 * test's folder, after settling the workers or running a frame where the work is done later.
 */
#include "platform/Services/Analytics/EventFile.h"
#include "platform/Services/CrashReporting.h"
#include "platform/Services/StoreReview.h"
#include "platform/Time/MainThread.h"
#include "platform/Time/WallClock.h"
#include "tests/support/AnalyticsFiles.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LocalClientsTest : public EngineTest {
protected:
    LocalClientsTest() {
        WallClock::SetSource([] { return *ParseDate("2026-01-05 12:00:07", "yyyy-MM-dd HH:mm:ss"); });
    }
};

TEST_F(LocalClientsTest, AnEventIsOneLineWithItsValuesInTheirTypes) {
    // The byte FF is not valid UTF-8 and would make the line unreadable as JSON; it is expected
    // back as the replacement character.
    const AnalyticsParameters properties{{"id", "bad \xFF byte"}};
    EventFile("events").Append("Won", {{"a", "x\ny"}, {"b", true}, {"c", std::int64_t{3}}, {"d", 0.5}},
                               &properties);

    EXPECT_EQ(json(ReadEvents(folder.Path(), "events")), json::parse(R"([{
        "time": "2026-01-05T12:00:07Z", "event": "Won",
        "parameters": {"a": "x\ny", "b": true, "c": 3, "d": 0.5},
        "userProperties": {"id": "bad \ufffd byte"}}])"));
}

TEST_F(LocalClientsTest, EventsKeepTheirOrderAcrossARotation) {
    // Each event takes more than a hundredth of the limit, so fewer than 100 fit into a file and
    // 150 are bound to cause a rotation.
    const std::string filler(EventFile::kMaxBytes / 100, '.');
    EventFile file("events");
    for (std::int64_t i = 0; i < 150; ++i) {
        file.Append("Step", {{"i", i}, {"filler", filler}});
        if (i % 20 == 0) Workers::Settle();
    }

    int next = 0;
    // The rotated file holds the older events, so it is read first. One counter runs through both
    // files and catches an event that is lost, doubled or out of place.
    for (const char* name : {"events.1", "events"}) {
        for (const json& record : ReadEvents(folder.Path(), name))
            EXPECT_EQ(record["parameters"]["i"], next++);
    }
    EXPECT_EQ(next, 150);
    EXPECT_LE(fs::file_size(folder.Path() / "analytics/events.jsonl"), EventFile::kMaxBytes);
}

TEST_F(LocalClientsTest, ALineCutShortDoesNotSpoilTheNextEvent) {
    // A record without its end or a line break, such as a kill during a write leaves behind.
    const fs::path path = folder.Write("analytics/events.jsonl", R"({"time": "20)");
    EventFile("events").Append("Next", {});

    std::ifstream stream(path);
    std::string line;
    std::getline(stream, line);
    // Parses all that follows the damaged line, so it fails unless exactly one whole record is
    // there.
    EXPECT_EQ(json::parse(stream)["event"], "Next");
}

TEST_F(LocalClientsTest, AnEventFileThatCannotBeWrittenWarnsOnce) {
    // With a plain file of that name in the way, the folder for events cannot be made.
    folder.Write("analytics", "a file in the folder's place");
    EventFile file("events");
    for (int i = 0; i < 3; ++i) {
        file.Append("Lost", {});
        Workers::Settle();
    }
    EXPECT_EQ(log.Count("cannot be written"), 1);
}

TEST_F(LocalClientsTest, CrashReportsPushOutOldOnesUpToTheLimit) {
    const fs::path oldReport = folder.Write("crashes/crash-20200101-000000-001.json", "{}");
    CrashReporting::Instance().SetReportUncaughtExceptionsAsFatal(true);
    for (int i = 0; i < 2 * CrashReporting::kMaxReports; ++i) {
        MainThread::Post([i] { throw std::out_of_range(fmt::format("slip {}", i)); });
    }
    Frames();
    log.TakeErrors();

    const fs::path crashes = oldReport.parent_path();
    // Twice the limit is thrown and only the limit is kept. The report from 2020 makes room, yet
    // the first one of this run, number 001, survives those that come after it.
    EXPECT_EQ(std::distance(fs::directory_iterator(crashes), {}), CrashReporting::kMaxReports);
    EXPECT_FALSE(fs::exists(oldReport));
    const json report = json::parse(std::ifstream(crashes / "crash-20260105-120007-001.json"));
    EXPECT_EQ(report["message"], "slip 0");
    EXPECT_EQ(report["fatal"], true);
}

TEST_F(LocalClientsTest, AReviewTicketIsGoodForOneLaunch) {
    StoreReview& store = StoreReview::Instance();
    const auto request = store.RequestReviewFlow();
    Frames();
    ASSERT_TRUE(request->isDone && request->ticket);

    const auto first = store.LaunchReviewFlow(*request->ticket);
    // Launched with the same ticket before a frame has passed: the first launch already uses it
    // up.
    const auto second = store.LaunchReviewFlow(*request->ticket);
    Frames();
    EXPECT_TRUE(first->isDone);
    EXPECT_EQ(first->error, ReviewError::NoError);
    EXPECT_EQ(second->error, ReviewError::ErrorLaunchingFlow);
}

} // namespace
} // namespace Testing
