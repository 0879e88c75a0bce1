/*
 * Runs the remote configuration client against a small HTTP server inside the test and checks what
 * it fetches, caches, refuses and reports. Connect installs a fresh client, FetchAndActivate
 * brings the server's current document into use, and NextPoll runs frames until the client asks by
 * itself. Time for the cache comes from `now`, which a test moves by hand, and the server's count
 * of requests tells whether the network was used.
 */
#include <sys/stat.h>

#include "platform/Services/Remote/DocumentRemoteConfig.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Time/Workers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class RemoteClientTest : public EngineTest {
protected:
    RemoteClientTest() {
        WallClock::SetSource([this] { return now; });
    }
    // The source reads `now` through this fixture, so it has to go before the member does; the
    // engine in the base class outlives both.
    ~RemoteClientTest() override { WallClock::SetSource({}); }

    RemoteConfig& Connect(DownloadLimits limits = {}) {
        RemoteConfig& client = RemoteConfig::Install(std::make_unique<DocumentRemoteConfig>(limits));
        client.SetSource(server.Url());
        return client;
    }

    static void Await(const Task& task) {
        while (!task.IsCompleted()) std::this_thread::yield();
        // Settling alone would not do, since it does not wait for a request under way. The loop
        // waits for the task itself, and settling then finishes what is left to the workers.
        Workers::Settle();
    }

    static void FetchAndActivate(RemoteConfig& client, std::chrono::seconds cacheDuration = 0s) {
        Await(client.FetchAsync(cacheDuration));
        Await(client.ActivateAsync());
    }

    /// Runs until a poll has been made and its report, if any, delivered.
    void NextPoll() {
        const int requests = server.RequestCount();
        // Gives up after 3600 frames, a minute of frame time, so a client that stops polling fails
        // the test's next expectation instead of hanging it.
        for (int frame = 0; frame < 3600 && server.RequestCount() == requests; ++frame) {
            Frames();
            Workers::Settle();
        }
        Frames();
    }

    DateTime now{std::chrono::years(56)};
    HttpServer server;
};

TEST_F(RemoteClientTest, FetchedValuesAreReadOnlyOnceActivated) {
    server.Answer(R"({"n": 7, "x": "2.5", "on": true, "word": "hi", "big": 5000000000, "nest": {"a": 1}})");
    RemoteConfig& client = Connect();
    Await(client.SetDefaultsAsync({{"n", RemoteValue("1")}, {"spare", RemoteValue("3")}}));
    Await(client.FetchAsync(0s));
    // The fetched 7 is at hand but not in use yet, so the default still answers.
    EXPECT_EQ(client.GetValue("n").AsInteger(), 1);

    Await(client.ActivateAsync());
    EXPECT_EQ(client.GetValue("n").AsInteger(), 7);
    // A default stays in force for a key the document does not have.
    EXPECT_EQ(client.GetValue("spare").AsInteger(), 3);
    EXPECT_EQ(client.GetValue("big").AsInteger(), 5000000000);
    EXPECT_EQ(client.GetValue("x").AsDouble(), 2.5);
    // Text is read as a number only if it fits the type whole: "2.5" gives a double but no
    // integer, not a rounded one.
    EXPECT_EQ(client.GetValue("x").AsInteger(), std::nullopt);
    EXPECT_EQ(client.GetValue("on").AsBoolean(), true);
    EXPECT_EQ(client.GetValue("word").AsText(), "hi");
    EXPECT_EQ(client.GetValue("word").AsBoolean(), std::nullopt);
    EXPECT_EQ(client.GetValue("nest").AsText(), std::nullopt);
}

TEST_F(RemoteClientTest, ValuesAreCachedForTheAgeAsked) {
    server.Answer("{}");
    RemoteConfig& client = Connect();
    const auto requestsAfter = [&](std::chrono::seconds passed, std::chrono::seconds cacheDuration) {
        now += passed;
        Frames();
        FetchAndActivate(client, cacheDuration);
        return server.RequestCount();
    };
    EXPECT_EQ(requestsAfter(0s, 300s), 1);
    // At 299 seconds the copy is still used. One second later its age equals the 300 asked for,
    // and that already counts as too old.
    EXPECT_EQ(requestsAfter(299s, 300s), 1);
    EXPECT_EQ(requestsAfter(1s, 300s), 2);
    EXPECT_EQ(requestsAfter(0s, 0s), 3);
    // After the clock is set back the age is negative, which must not pass as fresh.
    EXPECT_EQ(requestsAfter(-1h, 300s), 4);
}

TEST_F(RemoteClientTest, ABadAnswerFailsTheFetchAndKeepsTheValues) {
    server.Answer(R"({"n": 1})");
    RemoteConfig& client = Connect({.maxBytes = 100});
    FetchAndActivate(client);

    // Points a redirect at a local file with a well-formed document; the client must not follow it
    // out of HTTP.
    const std::string toFile = "Location: " + FileUrl(folder.Write("secret.json", R"({"n": 2})")) + "\r\n";
    // Where a body or file could be read it says 2, while 1 is in use, so a bad answer that
    // slipped through would show. The padded one is valid JSON of 108 bytes, over the limit of
    // 100; the next promises 50 bytes and sends 8; the last redirects to the same server without
    // end.
    const struct {
        std::string body;
        int status;
        std::string headers;
        const char* reason;
    } cases[] = {
        {R"({"n": 2})", 503, "", "HTTP status 503"},
        {"<html>", 200, "", "not a JSON object"},
        {"[1, 2]", 200, "", "not a JSON object"},
        {R"({"n": 2})" + std::string(100, ' '), 200, "", "exceeds 100 bytes"},
        {R"({"n": 2})", 200, "Content-Length: 50\r\n", "partial"},
        {"", 302, toFile, "protocol"},
        {"", 302, "Location: /again\r\n", "redirects"},
    };
    for (const auto& bad : cases) {
        server.Answer(bad.body, bad.status, bad.headers);
        FetchAndActivate(client);
        EXPECT_FALSE(client.Info().isSuccess) << bad.reason;
        EXPECT_THAT(client.Info().status, HasSubstr(bad.reason));
        EXPECT_EQ(client.GetValue("n").AsInteger(), 1) << bad.reason;
    }
}

TEST_F(RemoteClientTest, ASilentServerRunsIntoTheTimeOut) {
    server.NeverAnswer();
    RemoteConfig& client = Connect({.timeout = 50ms});
    FetchAndActivate(client);
    EXPECT_THAT(client.Info().status, HasSubstr("Timeout"));
}

TEST_F(RemoteClientTest, NeitherSettlingNorQuittingWaitsForASilentServer) {
    server.NeverAnswer();
    // With a day as its limit the request cannot time out during the test, so only the end of the
    // engine can complete it.
    const Task fetch = Connect({.timeout = 24h}).FetchAsync(0s);
    Workers::Settle();
    EXPECT_FALSE(fetch.IsCompleted());
    engine.reset();
    EXPECT_TRUE(fetch.IsCompleted());
}

TEST_F(RemoteClientTest, PollsReportChangesAndErrorsAndNothingElse) {
    server.Answer(R"({"a": 1, "b": 1, "c": 1})");
    RemoteConfig& client = Connect();
    std::vector<ConfigUpdate> updates;
    client.onUpdate.Add([&](const ConfigUpdate& update) { updates.push_back(update); });
    FetchAndActivate(client);
    // The poll finds the document that is already in use, which is not worth a report.
    NextPoll();
    EXPECT_TRUE(updates.empty());

    server.Answer(R"({"a": 2, "c": 1, "d": 1})");
    NextPoll();
    ASSERT_EQ(updates.size(), 1U);
    // Changed, removed and new keys are all named; "c" kept its value and is left out.
    EXPECT_THAT(updates[0].updatedKeys, ElementsAre("a", "b", "d"));
    // A poll only reports. The values in use wait for an activation.
    EXPECT_EQ(client.GetValue("a").AsInteger(), 1);

    server.Answer("", 500);
    NextPoll();
    server.Answer(R"({"a": 2, "c": 1, "d": 1})");
    NextPoll();
    ASSERT_EQ(updates.size(), 3U);
    EXPECT_EQ(updates[1].error, "HTTP status 500");
    // The document is the same as before the error, but after a failure every key in it is
    // reported again, "c" included.
    EXPECT_THAT(updates[2].updatedKeys, ElementsAre("a", "c", "d"));
}

TEST_F(RemoteClientTest, OfflineOnlyAFileIsReadAndTheCommandLineNamesIt) {
    Application::OverrideNetworkReachable(false);
    server.Answer(R"({"n": 1})");
    RemoteConfig& refused = Connect();
    FetchAndActivate(refused);
    EXPECT_THAT(refused.Info().status, HasSubstr("offline"));

    // The address in the options wins over the one Connect sets. The file's name holds characters
    // with a meaning in URLs, which must be escaped on the way there and back.
    ServiceOptions::Current().remoteUrl = FileUrl(folder.Write("odd #name? 100%.json", R"({"n": 2})"));
    RemoteConfig& client = Connect();
    FetchAndActivate(client);
    EXPECT_EQ(client.GetValue("n").AsInteger(), 2);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(RemoteClientTest, UnusableAddressesAreRefusedWithoutBeingRepeated) {
    const auto pipe = folder.Path() / "SECRET";
    // Opening a pipe that nobody writes to blocks, so a client that treated it as a plain file
    // would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    RemoteConfig& client = Connect();
    for (const std::string& url : {FileUrl(pipe), std::string("ftp://127.0.0.1/SECRET"),
                                   std::string("http://[SECRET"), std::string("SECRET.json")}) {
        client.SetSource(url);
        FetchAndActivate(client);
        EXPECT_THAT(client.Info().status, HasSubstr("Failure")) << url;
        // Each address carries the word SECRET, so its absence shows that the status does not
        // quote the address.
        EXPECT_THAT(client.Info().status, Not(HasSubstr("SECRET"))) << url;
    }
}

} // namespace
} // namespace Testing
