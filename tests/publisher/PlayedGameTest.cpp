/*
 * Plays whole levels through the real scenes and checks how adverts, remote values and analytics
 * behave around them. `WinLevel` plays up to the multiplier offer and stores two amounts; a test
 * then takes or declines the offer, and `ExpectNextLevelWithPay` compares the stored money with
 * the amount at the offer plus the pay. Saves and options that must hold from the first scene are
 * set before `Boot`. Resetting `game` stands for quitting and comes before the session's last
 * records are read.
 */
#include <set>

#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "game/Core/Levels.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "game/UI/MultiplierUI.h"
#include "platform/Services/Remote/DocumentRemoteConfig.h"
#include "platform/Time/Time.h"
#include "tests/playtest/AutoplayScreens.h"
#include "tests/playtest/AutoplaySteering.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/GameTest.h"
#include "tests/support/AnalyticsFiles.h"
#include "tests/support/HttpServer.h"

namespace Testing {
namespace {

using namespace Korvale::Game;
using nlohmann::json;
using testing::ElementsAre;

/// The outside services as a player meets them, through the real scenes.
class PlayedGameTest : public GameTest {
protected:
    /// Plays the level that is about to start, up to its multiplier offer.
    void WinLevel() {
        Play("until LevelStartState\nwait 0.5");
        Playtest::ClearStartScreen(*game);
        Play("steer 0");
        // The limit ends the loop if the level does not finish; the wait for the "Multiply" button
        // then decides.
        for (int look = 0; look < 5000 && Playtest::IsInState("LevelPlayState"); ++look) {
            Playtest::SteerForWhatPays(*game);
        }
        game->UntilTappable("Multiply");
        game->Wait(0.5f);
        levelMoney = MoneyManager::Instance().MoneyOnCurrentLevel();
        moneyAtOffer = StoredMoney();
        ASSERT_GT(levelMoney, 0.0f);
    }

    /// Returns what the multiplier would pay.
    float TapMultiply() {
        // Looked up before the tap but read after it: a level worth 40 at a multiplier of 3 gives
        // 120, and 0 is returned for an offer that is no longer there.
        const Ref<MultiplierUI> offer = The<MultiplierUI>();
        game->Tap("Multiply");
        return offer ? levelMoney * offer->Multiplier() : 0.0f;
    }

    void ExpectNextLevelWithPay(float pay) {
        // The ten seconds after arrival leave time for a late or second payment to show, and the
        // index of 1 proves a single step forward.
        Play("until LevelStartState 10\nwait 10");
        EXPECT_EQ(VirtualLevelIndex(), 1);
        EXPECT_FLOAT_EQ(StoredMoney(), moneyAtOffer + pay);
    }

    /// Wins a level and declines its offer.
    bool DoesInterstitialFollowLevel() {
        WinLevel();
        game->UntilTappable("NoThanks");
        game->Tap("NoThanks");
        game->Wait(1.0f);
        const bool isShown = game->CanTap("AdClose");
        if (isShown) game->Tap("AdClose");
        // Ends at the next start screen, where the next `WinLevel` call begins.
        Play("until LevelStartState 10");
        return isShown;
    }

    static float StoredMoney() { return Prefs::GetFloat(MoneyManager::MONEY_KEY); }
    static bool IsBannerShown() { return FindWithName("HouseBanner") != nullptr; }

    std::vector<json> Events(const std::string& file, const std::string& event = {}) const {
        return ReadEvents(folder.Path(), file, event);
    }

    float levelMoney = 0.0f;
    float moneyAtOffer = 0.0f;
};

TEST_F(PlayedGameTest, AWatchedAdvertPaysTheMultiplierExactlyOnce) {
    Boot();
    WinLevel();
    const float pay = TapMultiply();
    const double shownAt = Time::Now();
    game->UntilTappable("AdContinue", 6.0f);
    // Game time stands still while the advert is open, although the scale stays 1.
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_THAT(game->Buttons(), testing::UnorderedElementsAre("AdClose", "AdContinue"));

    // Closing also pays once the advert has run its time; `AdContinue` is not needed for it.
    game->Tap("AdClose");
    ExpectNextLevelWithPay(pay);
    EXPECT_GT(pay, levelMoney);
}

TEST_F(PlayedGameTest, AnAdvertClosedEarlyGoesOnWithoutPay) {
    Boot();
    WinLevel();
    TapMultiply();
    // Two seconds in, three are left, so the tap comes too early to earn anything.
    Play("wait 2\nexpect text Reward in 3\ntap AdClose");
    ExpectNextLevelWithPay(0.0f);
}

TEST_F(PlayedGameTest, ASkipTicketTakesTheAdvertsPlace) {
    SetSave(R"({"skipIt": 2.0})");
    Boot();
    WinLevel();
    // The two tickets count as available adverts, next to the one loaded: 2 + 1 = 3.
    EXPECT_EQ(InterfaceBus<IAdvertisement>::Get()->GetNumberOfAds(1), 3);
    ExpectNextLevelWithPay(TapMultiply());
    EXPECT_EQ(Prefs::GetFloat("skipIt"), 1.0f);
    EXPECT_TRUE(Events("product", "AdShow").empty());
}

TEST_F(PlayedGameTest, ARewardThatComesAfterItsSceneIsGoneDoesNoHarm) {
    Boot();
    WinLevel();
    TapMultiply();
    // The next level loads under the open advert, so its reward comes for a scene that is gone and
    // must neither pay nor move on a second level.
    LevelServiceLocator::Instance().ActiveLoader().LoadNextLevel();
    Play("wait 6\ntap AdContinue");
    ExpectNextLevelWithPay(0.0f);
}

TEST_F(PlayedGameTest, InterstitialsObeyTheLevelTheSwitchAndTheCooldown) {
    const auto setRemote = [&](int isOn, int cooldown) {
        SetRemote(json({{"interstitialStartAtLevel", 2},
                        {"int_ad_enabled", isOn},
                        {"interstitialCooldown", cooldown}})
                      .dump());
    };
    setRemote(1, 5);
    Boot();
    EXPECT_FALSE(DoesInterstitialFollowLevel()) << "too early a level";
    EXPECT_TRUE(DoesInterstitialFollowLevel());
    setRemote(1, 1000);
    EXPECT_FALSE(DoesInterstitialFollowLevel()) << "within the cooldown";
    // The short cooldown is back, so only the switch can hold the advert off.
    setRemote(0, 5);
    EXPECT_FALSE(DoesInterstitialFollowLevel()) << "switched off";
    EXPECT_EQ(VirtualLevelIndex(), 4);
}

TEST_F(PlayedGameTest, TheBannerShowsInARunAndHidesOnTheStartScreen) {
    Boot();
    game->Until(
        [] {
            // Checked on each look at the state, not just at the end, so a banner shown on the way
            // to the start screen fails too.
            EXPECT_FALSE(IsBannerShown());
            return Playtest::IsInState("LevelStartState");
        },
        "the start screen");
    Play("steer 0\nwait 1\nexpect text Snailpost Express\nautoplay 1");
    EXPECT_FALSE(IsBannerShown());
}

TEST_F(PlayedGameTest, APlayedLevelFillsTheThreeFilesAndQuittingEndsTheSession) {
    Boot();
    WinLevel();
    const std::string lastWand = WandManager::Instance().GetCurrentWandName();
    TapMultiply();
    Play("wait 6\ntap AdContinue\nuntil LevelStartState");
    game.reset();

    const auto namesIn = [&](const std::string& file) {
        // The set sorts by character code: `*` before letters and capitals before small letters.
        std::set<std::string> names;
        for (const json& record : Events(file)) names.insert(record["event"].get<std::string>());
        return names;
    };
    EXPECT_THAT(namesIn("product"), ElementsAre("*Bootstrap", "AdShow", "LevelEnd", "LevelStart",
                                                "ResourceChange", "SessionEnd", "SessionStart"));
    EXPECT_THAT(namesIn("attribution"),
                ElementsAre("Level_finish_1", "ad_revenue", "af_ad_rewarded_show", "af_level_achieved"));
    EXPECT_THAT(namesIn("platform"),
                ElementsAre("*Bootstrap", "AdShow", "ResourceChange", "SessionEnd", "SessionStart",
                            "ad_impression", "level_end", "level_start"));

    EXPECT_EQ(Events("product", "LevelEnd").at(0)["parameters"],
              json({{"level_id", "1"}, {"level_number", "1"}, {"wand_end", lastWand}}));
    EXPECT_EQ(Events("product", "AdShow").at(0)["parameters"]["context"], "Level End Multiplier menu");
    EXPECT_EQ(Events("product").front()["userProperties"]["current_level_number"], 0);
    const json last = Events("product").back();
    EXPECT_EQ(last["event"], "SessionEnd");
    EXPECT_EQ(last["userProperties"].size(), 11U);
    EXPECT_EQ(last["userProperties"]["current_level_number"], 1);
    EXPECT_EQ(last["userProperties"]["total_level_attempt"], 1);
}

TEST_F(PlayedGameTest, EveryRemoteNameIsAGameParameter) {
    Boot();
    Play("until LevelStartState");
    // Without this line the next check could pass just because no document had arrived.
    EXPECT_TRUE(log.Contains("Remote data loaded"));
    EXPECT_FALSE(log.Contains("No parameter named"));
}

TEST_F(PlayedGameTest, ASilentServerHoldsUpNeitherPlayNorQuitting) {
    HttpServer server;
    server.NeverAnswer();
    options.services.remoteUrl = server.Url();
    Boot();
    // With a limit of 24 hours the request cannot time out during the test, so play and quitting
    // must get by while it is still open.
    RemoteConfig::Install(std::make_unique<DocumentRemoteConfig>(DownloadLimits{std::chrono::hours(24)}));
    Play("autoplay 1");
    game.reset();
    EXPECT_EQ(server.RequestCount(), 1);
}

struct Trouble {
    const char* name;
    AdvertMode advertMode;
    bool isOffline;
};

class TroubledAdvertsTest : public PlayedGameTest, public testing::WithParamInterface<Trouble> {};

TEST_P(TroubledAdvertsTest, TheGameGoesOnWithoutPayAndIsNeverStuck) {
    options.services.advertMode = GetParam().advertMode;
    options.isOffline = GetParam().isOffline;
    // Level 1 and a cooldown of 0 remove the usual reasons for refusing an interstitial, so only
    // the trouble can keep it away.
    SetSave(R"({"interstitialStartAtLevel": 1, "interstitialCooldown": 0.0})");
    Boot();
    WinLevel();
    TapMultiply();
    ExpectNextLevelWithPay(0.0f);
    EXPECT_FALSE(DoesInterstitialFollowLevel());
    Play("autoplay 1 adverts");
}

// `Offline` keeps the mode at `Fill`, so the missing network alone is tested.
INSTANTIATE_TEST_SUITE_P(, TroubledAdvertsTest,
                         testing::Values(Trouble{"NoFill", AdvertMode::None, false},
                                         Trouble{"DisplayFails", AdvertMode::Fail, false},
                                         Trouble{"Offline", AdvertMode::Fill, true}),
                         [](const auto& instance) { return instance.param.name; });

} // namespace
} // namespace Testing
