/*
 * Starts the kit under good and bad conditions and checks which services come up. Conditions such
 * as a missing settings file or a failed dependency check are set before `Start`, and the log, the
 * analytics files and the answers to advert requests then show what still works.
 */
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "platform/Data/Assets.h"
#include "platform/Services/MinorServices.h"
#include "platform/Time/MainThread.h"
#include "publisher/Facebook/FacebookIntegration.h"
#include "tests/publisher/KitTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class KitStartTest : public KitTest {
protected:
    /// Gives the game a copy of its tables, without the resources.
    void LeaveOutResources() const {
        const fs::path assets = folder.Path() / "assets";
        fs::create_directories(assets / "resources");
        // `Assets::Folder()` still names the real folder here; it is switched to the copy only
        // afterwards.
        fs::copy(Assets::Folder() / "tables", assets / "tables", fs::copy_options::recursive);
        Assets::SetFolder(assets);
    }

    void ExpectRequestsToBeTurnedDown() {
        std::vector<int> answers;
        Emit(RewardedRequestedEvent{.onRewardedFailed = [&](int code) { answers.push_back(code); }});
        // The 0 is pushed by the end callback, so the expected pair proves that both requests were
        // answered, the rewarded one first.
        Emit(InterstitialRequestedEvent{[&] { answers.push_back(0); }});
        Frames();
        EXPECT_THAT(answers, ElementsAre(RewardedRequestedEvent::RW_NO_LOADED_AD, 0));
    }
};

TEST_F(KitStartTest, EachServiceAnnouncesItsStartOnce) {
    Start();
    // A second integration activates the app again, hence two "app activated" lines, but the
    // bootstrap step is still reported once.
    Spawn([](SceneObject& object) { object.Add<PellodorSDK::FacebookIntegration>(); });
    Run(1.0f);

    EXPECT_EQ(Sent("product", "*Bootstrap"), R"([{"bootstrap_step_name": "FacebookSDK Initialized"},
                                                 {"bootstrap_step_name": "Applovin Max Initialized"}])"_json);
    EXPECT_EQ(log.Count("app activated"), 2);
    EXPECT_EQ(log.Count("does not have push notification permission"), 1);
}

TEST_F(KitStartTest, ATokenStaysOutOfTheLogAndAnExceptionIsReportedAsFatal) {
    Start();
    PushMessaging::Instance().onTokenReceived("hushhush");
    EXPECT_EQ(log.Count("Received Registration Token: "), 2);
    EXPECT_FALSE(log.Contains("hush"));

    // Thrown from a posted task, the error has no caller in the test to catch it; it must end up
    // as a crash file marked fatal.
    MainThread::Post([] { throw std::runtime_error("slip"); });
    Frames();
    log.TakeErrors();
    EXPECT_EQ(json::parse(std::ifstream(fs::directory_iterator(folder.Path() / "crashes")->path()))["fatal"],
              true);
}

TEST_F(KitStartTest, AFailedDependencyCheckLeavesOnlyItsOwnServicesIdle) {
    struct OutdatedServices final : PlatformServices {
        void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) override {
            // Posting delivers the result in a later step of the main thread, not inside the call.
            MainThread::Post([onChecked] { onChecked(DependencyStatus::Outdated); });
        }
        void EnsureDefaultApp() override {}
    };
    PlatformServices::Install(std::make_unique<OutdatedServices>());
    Start();

    EXPECT_THAT(log.TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: Outdated"));
    EXPECT_FALSE(log.Contains("setting defaults"));
    EXPECT_TRUE(ReadEvents(folder.Path(), "platform").empty());
    // The product file does not depend on the check, so its session still starts.
    EXPECT_EQ(Sent("product", "SessionStart").size(), 1U);
}

TEST_F(KitStartTest, WithoutSettingsNoClientStartsAndNoAskerIsLeftWaiting) {
    LeaveOutResources();
    Start();
    ExpectRequestsToBeTurnedDown();
    EXPECT_TRUE(ReadEvents(folder.Path(), "product").empty());
    EXPECT_THAT(log.TakeErrors(),
                AllOf(testing::Not(testing::IsEmpty()), Each(HasSubstr("PellodorSDKSettings"))));
}

TEST_F(KitStartTest, BrokenSettingsAreRefusedWithTheirPlace) {
    LeaveOutResources();
    // "Sideways" is not a position the settings accept, and the error has to name the path to that
    // field.
    folder.Write("assets/resources/PellodorSDKSettings.json",
                 R"({"type": "PellodorSDKSettings", "MaxSettings": {"BannerPosition": "Sideways"}})");
    Start();
    ExpectRequestsToBeTurnedDown();
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("MaxSettings.BannerPosition")));
}

} // namespace
} // namespace Testing
