/*
 * Serves remote config documents from a local HTTP server and follows them through the fetch into
 * the parameter table and `Prefs`. The server's behaviour is set before the kit starts, and tests
 * mostly wait for a log line rather than a fixed time, since the download runs on a worker beside
 * the frames. A changed document is picked up by a later poll. Bad values, bad servers, and a
 * component or engine that goes away during a fetch are covered too.
 */
#include "platform/Services/Remote/DocumentRemoteConfig.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Storage/Prefs.h"
#include "publisher/Firebase/RemoteConfig/FirebaseRemoteConfigIntegration.h"
#include "tests/publisher/KitTest.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FetchChainTest : public KitTest {
protected:
    FetchChainTest() { ServiceOptions::Current().remoteUrl = server.Url(); }

    /// Without settling, as in the real game: frames and workers run side by side.
    void RunUntilLogged(std::string_view text) {
        // Counting from here keeps an earlier line with the same text from ending the wait.
        const int before = log.Count(text);
        while (log.Count(text) == before) Frames();
    }

    HttpServer server;
};

TEST_F(FetchChainTest, ValuesReachTheTableInTheirTypesAndALaterChangeFollows) {
    server.Answer(
        R"({"int_ad_enabled": "7", "interstitialCooldown": 2.5, "playerStats": " 1, 2 ", "isXmas": 1})");
    Start(0.0f);
    RunUntilLogged("Remote data loaded");
    EXPECT_EQ(Table().GetValue("int_ad_enabled"), AnyValue(7));
    EXPECT_EQ(Table().GetValue("interstitialCooldown"), AnyValue(2.5f));
    EXPECT_EQ(Table().GetValue("playerStats"), AnyValue(" 1, 2 "));
    EXPECT_EQ(Prefs::GetInt("int_ad_enabled"), 7);
    EXPECT_EQ(log.Count("No parameter named isXmas in game parameter table."), 1);

    Wait(1.0f);
    ASSERT_NE(FindWithName("HouseBanner"), nullptr);
    server.Answer(R"({"int_ad_enabled": 0, "interstitialCooldown": 2.5, "playerStats": " 1, 2 ", "isXmas": 1,
                      "bannerWillShow": 0})");
    RunUntilLogged("Config update received");
    // `bannerWillShow` is new and `int_ad_enabled` went from 7 to 0; the other three are unchanged
    // and must not be listed.
    EXPECT_TRUE(log.Contains("Updated keys: bannerWillShow, int_ad_enabled"));
    EXPECT_EQ(Table().GetValue("int_ad_enabled"), AnyValue(0));
    EXPECT_EQ(FindWithName("HouseBanner"), nullptr);
}

TEST_F(FetchChainTest, AValueThatDoesNotFitLeavesItsParameterAlone) {
    // Each of the first five misses its type: one above the largest `int`, a word, a fraction, a
    // number beyond `float`, and null for a string. The smallest `int` in the sixth just fits.
    server.Answer(R"({"int_ad_enabled": 2147483648, "rw_ad_enabled": "yes", "banner_ad_enabled": 0.5,
                      "interstitialCooldown": 1e39, "playerStats": null, "bannerWillShow": -2147483648})");
    Start(0.0f);
    RunUntilLogged("Remote data loaded");

    for (const char* name :
         {"int_ad_enabled", "rw_ad_enabled", "banner_ad_enabled", "interstitialCooldown", "playerStats"}) {
        EXPECT_FALSE(Prefs::HasKey(name)) << name;
        EXPECT_EQ(log.Count(fmt::format("Remote Config: {} ", name)), 1) << name;
    }
    EXPECT_EQ(Prefs::GetInt("bannerWillShow"), std::numeric_limits<int>::min());
}

TEST_F(FetchChainTest, TypedValuesReadWhatIsActivated) {
    server.Answer(R"({"low": 2.5, "high": 3.5, "on": "TRUE", "": 9})");
    Start(0.0f);
    RunUntilLogged("Remote data loaded");

    const auto read = [](auto config, const char* key) {
        config.key = key;
        return config.Value();
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(read(PellodorSDK::IntegerRemoteConfig(), "low"), 2);
    EXPECT_EQ(read(PellodorSDK::IntegerRemoteConfig(), "high"), 4);
    EXPECT_EQ(read(PellodorSDK::IntegerRemoteConfig(), ""), 0);
    EXPECT_EQ(read(PellodorSDK::FloatRemoteConfig(), "low"), 2.5f);
    EXPECT_EQ(read(PellodorSDK::StringRemoteConfig(), "high"), "3.5");
    EXPECT_TRUE(read(PellodorSDK::BooleanRemoteConfig(), "on"));
}

TEST_F(FetchChainTest, TheComponentMayGoWhileTheChainRuns) {
    server.Answer(R"({"int_ad_enabled": 0})");
    Start(0.0f);
    Frames();
    DestroyImmediate(*FindComponent<PellodorSDK::FirebaseRemoteConfigIntegration>());
    Run(2 * DocumentRemoteConfig::kPollInterval);

    EXPECT_EQ(server.RequestCount(), 2) << "the chain ends, and nobody polls";
    // The server offered 0, but the table keeps its default of 1, as nothing writes the value once
    // the component is gone.
    EXPECT_EQ(Table().GetValue("int_ad_enabled"), AnyValue(1));
}

TEST_F(FetchChainTest, QuittingDuringAFetchEndsTheChainQuietly) {
    server.NeverAnswer();
    Start(0.0f);
    while (server.RequestCount() == 0) Frames();
    // `Wait` rather than `Run`, because `Run` settles the workers and one is held by the open
    // request.
    Wait(60.0f);
    engine.reset();
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_FALSE(log.Contains("fetching completed"));
}

struct BadServer {
    const char* name;
    std::function<void(HttpServer&)> misbehave;
};

class FetchChainFailureTest : public FetchChainTest, public testing::WithParamInterface<BadServer> {};

TEST_P(FetchChainFailureTest, WritesNothingUntilTheServerRecovers) {
    // The short limit lets the silent server fail after half a second. It has to be in place
    // before the kit starts to fetch.
    RemoteConfig::Install(
        std::make_unique<DocumentRemoteConfig>(DownloadLimits{std::chrono::milliseconds(500)}));
    GetParam().misbehave(server);
    Start(0.0f);
    RunUntilLogged("FetchComplete was unsuccessful");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\nLastFetchStatus: Failure")));
    // Three of the bad answers carry a 5, so a 1 shows that none of it got through.
    EXPECT_EQ(Table().GetValue("int_ad_enabled"), AnyValue(1));

    server.Answer(R"({"int_ad_enabled": 0})");
    RunUntilLogged("Config update received");
    EXPECT_EQ(Table().GetValue("int_ad_enabled"), AnyValue(0));
}

INSTANTIATE_TEST_SUITE_P(
    , FetchChainFailureTest,
    testing::Values(BadServer{"ErrorStatus",
                              [](HttpServer& s) { s.Answer(R"({"int_ad_enabled": 5})", 500); }},
                    BadServer{"Garbage", [](HttpServer& s) { s.Answer(R"({"int_ad_enabled": 5, )"); }},
                    BadServer{"Oversized",
                              [](HttpServer& s) {
                                  // Trailing spaces leave the JSON valid, so only the size, the
                                  // limit plus the length of the document, can get it refused.
                                  s.Answer(R"({"int_ad_enabled": 5})" +
                                           std::string(DownloadLimits().maxBytes, ' '));
                              }},
                    BadServer{"Silent", [](HttpServer& s) { s.NeverAnswer(); }}),
    [](const auto& instance) { return instance.param.name; });

} // namespace
} // namespace Testing
