/*
 * Checks what the game lays over a level to tell or ask the player something: the loading bar,
 * toasts, the offline strip, the rating window and the report of a broken level file. The tests
 * bring each one about through a boot, an event, an option, a parameter or a written file, then
 * look at the texts and buttons on screen. Where the screen does not show enough, they turn to the
 * log, the stored prefs and the reported events.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "framework/Packages/TalvaneOpsSDK/MessageEvents.h"
#include "game/Core/Levels.h"
#include "game/UI/GameInitializeLoader.h"
#include "game/UI/MessageBox.h"
#include "platform/Audio/Sound.h"
#include "platform/Engine/Application.h"
#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "platform/UI/RectTransform.h"
#include "tests/game/RunTest.h"
#include "tests/playtest/GameState.h"

namespace Testing {
namespace {

class NoticesTest : public RunTest {};

TEST_F(NoticesTest, TheLoadingBarCoversTheFirstLevelAndNeverComesBack) {
    Boot();
    game->Until([] { return Playtest::FlowStateName() == "LevelStartState"; }, "the first level");
    // A tap at this spot must not start the run while the bar still covers the level.
    Play("wait 0.2\n tap 0.5 0.42");
    EXPECT_EQ(Playtest::FlowStateName(), "LevelStartState");
    EXPECT_FALSE(GameInitializeLoader::IsLoadBarCompleted());

    Play("until LevelStartState 3");
    ActiveLoader().ReloadCurrentLevel();
    Play("wait 0.1\n expect no-text Loading");
}

TEST_F(NoticesTest, AToastDropsMessagesWhileItMovesInAndThenGoes) {
    OpenLevel();
    const auto say = [](std::string text) {
        EventBus<ShowMessageEvent>::Emit(nullptr, {std::move(text), 60.0f});
    };
    say("First");
    // Sent right behind the first, this one meets a toast that is still moving in. The one sent
    // 0.6 seconds later is accepted and shows beside the first.
    say("Dropped");
    Play("wait 0.6");
    say("Second");
    Play("wait 0.6\n expect text First\n expect text Second\n expect no-text Dropped\n wait 3");
    EXPECT_EQ(FindComponent<MessageBox>(), nullptr);
}

TEST_F(NoticesTest, TheOfflineStripBlocksNothingAndGoesWhenTheNetworkReturns) {
    options.isOffline = true;
    OpenLevel();
    Play("expect text No internet");
    // Tap takes fractions of the screen with y counted from the other edge, hence the division and
    // the 1 - y below: a strip at 0.9 is tapped at 0.1.
    const Vector2 strip =
        FindWithName("OfflineStrip")->Get<RectTransform>().ScreenPosition() / Screen::Size();
    game->Tap(Vector2{strip.x, 1.0f - strip.y});
    Play("until LevelPlayState 1");
    Application::OverrideNetworkReachable(true);
    Play("wait 4\n expect no-text No internet");
    EXPECT_EQ(log.Count("Connection Status Checked, isConnected:True"), 1);
}

TEST_F(NoticesTest, RateUsAsksOnceFromItsLevelAndReportsTheAnswer) {
    SetSave(R"({"nRateUsShown": null})");
    OpenLevel(2);
    SetParameter("rateUsPopupAtLevel", 4);
    Heard<ConfigurableEvent> reports;
    // Each call moves on one level. From level 2 with the parameter at 4, the first call reaches 3
    // and must not ask, the second reaches 4 and must.
    const auto nextLevelAsks = [this] {
        ActiveLoader().LoadNextLevel();
        Play("until LevelStartState\n wait 0.5");
        return game->CanTap("Rate");
    };
    const auto reported = [&](std::string_view title) {
        return std::ranges::count(reports.events, title, &ConfigurableEvent::title);
    };

    EXPECT_FALSE(nextLevelAsks());
    ASSERT_TRUE(nextLevelAsks());
    Play("expect pref nRateUsShown 1\n tap CloseRateUs\n expect no-text Rate us");
    EXPECT_EQ(reported("UserClosedRateWindow"), 1);
    EXPECT_FALSE(log.Contains("RequestReviewFlow"));
    EXPECT_FALSE(nextLevelAsks());

    // Without the stored mark the window returns on level 6, so the parameter is a lower bound and
    // not the one level that asks.
    Prefs::DeleteKey("nRateUsShown");
    ASSERT_TRUE(nextLevelAsks());
    Play("tap Rate\n wait 1\n expect no-text Rate us");
    EXPECT_EQ(reported("UserRated"), 1);
    EXPECT_TRUE(log.Contains("LaunchReviewFlow"));
}

TEST_F(NoticesTest, ABrokenLevelFileSaysWhatIsWrongAndCanBeSkipped) {
    data.Write("levels/Level01.json", R"({"length": 100, "pieces": [{"kind": "gaet", "z": 20}]})");
    data.Write("levels/Level02.json", R"({"length": )");
    Boot();
    // Both files are broken, so skipping the first leads straight to the second. Each must log
    // exactly one error, and the second skip must reach a level that starts.
    for (const char* problem :
         {R"(data/levels/Level01.json: pieces[0].kind: unknown piece "gaet")", "data/levels/Level02.json"}) {
        game->UntilTappable("SkipLevel", 10.0f);
        EXPECT_TRUE(game->HasText(problem));
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(problem)));
        Play("wait 0.5\n tap SkipLevel");
    }
    Play("until LevelStartState 1");
}

} // namespace

} // namespace Testing
