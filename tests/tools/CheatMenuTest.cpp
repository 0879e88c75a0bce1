/*
 * Works the cheat menu of a booted game through taps, typed text and playtest scripts, then checks
 * preferences, log lines, scene loads and the objects in the scene. Cheats are enabled when the
 * fixture is built, and a test that needs a certain save sets it before it boots. BootIntoMenu
 * leaves the menu open on the start screen, which is where most steps begin. After a step that
 * closes the menu, Open brings it back.
 */
#include "framework/GameParameters/GameParameterTable.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "game/Core/ParticleSwitcher.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "tests/tools/ToolsTest.h"

namespace Testing {
namespace {

class CheatMenuTest : public ToolsTest {
protected:
    // The menu opens only when the enabled version equals the running one, so without this the
    // taps in Open would achieve nothing.
    CheatMenuTest() { EnableCheatsFor(Application::Version()); }

    void BootIntoMenu() {
        BootToStartScreen();
        Open();
    }

    void Open() {
        TapTimes(kTopRight);
        ASSERT_TRUE(IsMenuShown());
    }

    void Send(std::string_view command) {
        Enter("CommandLine", command);
        game->Tap("SendCommand");
    }

    void Grant(std::string_view amount) {
        Enter("GrantAmount", amount);
        game->Tap("Grant");
    }
};

TEST_F(CheatMenuTest, EachLevelJumpClosesTheMenuAndOnlyAWinIsRecorded) {
    // Runs a script that must load exactly one scene, close the menu and leave time at normal
    // speed. It opens the menu again before it returns the real and the virtual index, so that the
    // next jump has buttons to tap.
    const auto jump = [&](std::string_view script) {
        const int loads = Scenes::LoadCount();
        Play(script);
        EXPECT_EQ(Scenes::LoadCount(), loads + 1);
        EXPECT_FALSE(IsMenuShown());
        EXPECT_EQ(Time::Scale(), 1.0f);
        game->Wait(2.0f);
        Open();
        return std::pair(Loader().CurrentLevelIndex(), Loader().VirtualCurrentLevelIndex());
    };
    BootIntoMenu();
    // Options count from zero, so Option4 is Level05 with index 4.
    Play("expect text Load Level01\n tap LevelList\n wait 0.2\n tap Option4\n expect text Load Level05");
    EXPECT_EQ(jump("tap LoadLevel"), std::pair(4, 4));
    EXPECT_EQ(jump("tap ReloadLevel"), std::pair(4, 4));
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());

    // Winning at index 4 records 4 as the last success and moves on to 5, which the menu calls
    // Level06.
    EXPECT_EQ(jump("tap WinLevel"), std::pair(5, 5));
    Play(
        "expect pref Korvale.Varnel.Common__LastSuccessfulLevelIndex 4\n"
        "expect text Level06\n expect text Index 5\n expect text Virtual index 5");
}

TEST_F(CheatMenuTest, GrantsTakeWholeNumbersOnly) {
    SetSave(R"({"TotalHeart": 10})");
    BootIntoMenu();
    // Blanks and a plus sign around the number are accepted. The two grants make 500 - 50 = 450,
    // and the saved TotalHeart of 10 grows by the same sum to 460.
    Grant(" +500 ");
    Grant("-50");
    EXPECT_EQ(Prefs::GetFloat(MoneyManager::MONEY_KEY), 450.0f);
    Play("expect text 450\n expect pref TotalHeart 460");

    // Nothing, a word, a fraction, a number beyond the 32-bit range and a format placeholder. Each
    // must log exactly one error, which is taken at once so that the next round starts without
    // any.
    for (const char* nonsense : {"", "lots", "1.5", "3000000000", "{0}"}) {
        Grant(nonsense);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not a whole number"))) << nonsense;
    }
    EXPECT_EQ(Prefs::GetFloat(MoneyManager::MONEY_KEY), 450.0f);
}

TEST_F(CheatMenuTest, TheStopwatchCountsRealTimeWhateverIsShown) {
    BootIntoMenu();
    // The button reads PAUSE while the watch runs and START while it stands. The 61 seconds on the
    // other tab count in full, and the 3 seconds after the stop add nothing to 01 : 01.
    Play(
        "tap StartPause\n expect text PAUSE\n tap AdvertsTab\n wait 61\n tap GameTab\n tap StartPause\n"
        "wait 3\n expect text 01 : 01\n expect text START\n"
        "tap StartPause\n tap ClearTime\n wait 2\n expect text 00 : 00\n expect text START");

    // The reload closes the menu, and that starts the watch. After the menu has been opened again,
    // closing it once more and waiting 3 seconds changes nothing, so the watch was stopped and the
    // second closing did not start it.
    Play("tap StartOnClose\n tap ReloadLevel\n wait 4.5");
    Open();
    Play("expect text 00 : 05\n tap CloseMenu\n wait 3");
    Open();
    Play("expect text 00 : 05\n expect text START");
}

TEST_F(CheatMenuTest, TheFrameRatePanelOutlastsTheMenuAndTheLevel) {
    BootIntoMenu();
    // At a steady 60 frames a second each frame takes 1000 / 60 = 16.7 ms, so the worst one is no
    // longer than the rest.
    Play(
        "wait 1\n expect no-text fps\n expect text FPS OFF\n tap FpsSwitch\n expect text FPS ON\n"
        "tap ReloadLevel\n wait 1\n expect text 60 fps, worst 16.7 ms");
    Open();
    Play("tap FpsSwitch\n expect no-text fps");
}

TEST_F(CheatMenuTest, TheAdvertSwitchesShowAndWriteWhatThePolicyReads) {
    // A saved 5 counts as on just like a 1, and so does the banner key, which this save lacks. The
    // switches then write plain 0 or 1.
    SetSave(R"({"int_ad_enabled": 0, "rw_ad_enabled": 5})");
    BootIntoMenu();
    Play(
        "tap AdvertsTab\n expect text INT ADS OFF\n expect text RW ADS ON\n expect text BAN ADS ON\n"
        "tap InterstitialSwitch\n tap RewardedSwitch\n tap BannerSwitch\n"
        "expect text INT ADS ON\n expect text RW ADS OFF\n expect text BAN ADS OFF\n"
        "expect pref int_ad_enabled 1\n expect pref rw_ad_enabled 0\n expect pref banner_ad_enabled 0\n"
        "tap CloseMenu\n steer 0\n wait 1");
    EXPECT_EQ(FindWithName("HouseBanner"), nullptr);
    bool isRewarded = false;
    // With rewarded adverts switched off the player must still get the reward, and before the call
    // returns, as no frame runs in between.
    InterfaceBus<IAdvertisement>::Get()->ShowRewardedAd([&] { isRewarded = true; });
    EXPECT_TRUE(isRewarded);
}

TEST_F(CheatMenuTest, EachBlockerMarksLevelsWithItsOwnRelation) {
    BootIntoMenu();
    // A later mark replaces an earlier one. NoRewarded goes on every level, NoAd then on the
    // first, which is selected from the start, and NoInterstitial on Option3, which is Level04
    // with index 3.
    Play(
        "tap AdvertsTab\n tap NoRewarded/BlockAll\n tap NoAd/BlockSelected\n"
        "tap NoInterstitial/BlockList\n wait 0.2\n tap Option3\n expect text Mark Level04\n"
        "tap NoInterstitial/BlockSelected");
    ILevelDatabase& levels = LevelServiceLocator::Instance().ActiveDatabase();
    std::vector expected(levels.LevelCount(), LevelAdRelation::NoRewarded);
    expected[0] = LevelAdRelation::NoAd;
    expected[3] = LevelAdRelation::NoInterstitial;
    for (int index = 0; index < levels.LevelCount(); ++index) {
        EXPECT_EQ(levels[index].GetLevelAdRelation(), expected[index]) << index;
    }
}

TEST_F(CheatMenuTest, CommandsHideChestsAndEffects) {
    // Looks at the renderer's object and not at the chest, so a chest that is still in the scene
    // but hidden does not count.
    const auto shownChests = [] {
        return std::ranges::count_if(FindComponents<Chest>(),
                                     [](const Chest* chest) { return chest->chestRenderer->IsActiveSelf(); });
    };
    const auto shownEffects = [] {
        return std::ranges::count(FindComponents<ParticleSwitcher>(), "default",
                                  &ParticleSwitcher::particleClass);
    };
    BootIntoMenu();
    const auto chests = shownChests();
    const auto effects = shownEffects();
    ASSERT_GT(chests, 0);
    ASSERT_GT(effects, 0);

    // An empty command, a wrong capital, missing arguments, doubled blanks and format characters.
    // Each is logged as sent but must change nothing; had "Clear" been taken for "clear",
    // `installDate` would be gone.
    const std::array ignored{"",      "Clear", "chestRender", "chestRender  off", "particle  off",
                             "ampId", "{0} %s"};
    for (const char* command : ignored) Send(command);
    EXPECT_EQ(log.Count("Sending the command"), std::ssize(ignored));
    EXPECT_EQ(shownChests(), chests);
    EXPECT_EQ(shownEffects(), effects);
    EXPECT_TRUE(Prefs::HasKey("installDate"));

    Send("chestRender off");
    EXPECT_EQ(shownChests(), 0);
    Send("chestRender on");
    EXPECT_EQ(shownChests(), chests);
    Send("particle default off");
    EXPECT_EQ(shownEffects(), 0);
}

TEST_F(CheatMenuTest, CommandsReachProductAnalytics) {
    BootIntoMenu();
    Send("ampId tester-7");
    Send("ampDebug on");
    // Starting the run provides an event, which must show up in the log now that ampDebug is on.
    Play("expect pref accountId tester-7\n tap CloseMenu\n steer 0");
    EXPECT_TRUE(log.Contains("TITLE: LevelStart"));
}

TEST_F(CheatMenuTest, DeletingAllDataInMidLevelLeavesTheGamePlayable) {
    // `Keepsake` has nothing to do with levels or money, so its loss shows that the command
    // deletes more than progress.
    SetSave(R"({"Korvale.Varnel.Common__LastSuccessfulLevelIndex": 6, "Keepsake": 1,
                "Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex": 6, "PlayerMoney": 5000.0})");
    Boot();
    Play("autoplay 1\n steer 0\n wait 3");
    Open();
    Send("clear");
    EXPECT_FALSE(Prefs::HasKey("Keepsake"));
    Play("tap CloseMenu\n autoplay 1\n steer 0\n wait 3");

    Open();
    // Makes sure that there is progress to delete, since the check after the tap would otherwise
    // prove nothing.
    ASSERT_TRUE(ProgressionManager::HasAnyProgressionData());
    game->Tap("ClearAll");
    EXPECT_FALSE(ProgressionManager::HasAnyProgressionData());
    Play("tap CloseMenu\n autoplay 1");
}

TEST_F(CheatMenuTest, DevModeNeedsAnUnbrokenSeriesOfTapsAndRefusesNonsense) {
    BootIntoMenu();
    const Vector2 hiddenButton = game->PlaceOf("DevModeButton");
    // Four taps cut off by closing the menu and four taps two seconds apart make eight, yet the
    // tab stays out of reach. Three quick ones more are then enough.
    TapTimes(hiddenButton, 4);
    Play("tap CloseMenu\n wait 1.5");
    Open();
    TapTimes(hiddenButton, 4, 2.0f);
    EXPECT_FALSE(game->CanTap("DevModeTab"));
    TapTimes(hiddenButton, 3);
    EXPECT_EQ(log.Count("Activate hidden ui"), 1);

    // The standard conversions read "nan" as a number, and 1e99 is beyond the largest float of
    // about 3.4e38, so both need refusing as much as plain text does.
    for (const char* nonsense : {"", "fast", "nan", "1e99"}) {
        Enter("hapticStrength/Value", nonsense);
        game->Tap("hapticStrength/Save");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is not a number"))) << nonsense;
    }
    EXPECT_FALSE(Prefs::HasKey("param_hapticStrength"));
}

} // namespace
} // namespace Testing
