/*
 * Plays the advert demo scene against its simulated adverts, using the bus interfaces as well as
 * the buttons and texts on the screen. The tests move through virtual time with `Wait`, so their
 * figures are tied to the simulated load times, the countdown and the life of the overlay's
 * records.
 */
#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneOpsDemo.h"
#include "tests/playtest/GameTest.h"

namespace Testing {
namespace {

using namespace Korvale::Varnel::Common;
using testing::ElementsAre;

class AdsDemoTest : public GameTest {
protected:
    /// The longest simulated load, and a little more.
    static constexpr float kLoadTime = 15.1f;

    // Each test begins on the first frame of the demo, before anything has loaded.
    AdsDemoTest() { Boot("AdsDemo"); }
};

TEST_F(AdsDemoTest, NothingIsServedBeforeTheSimulatedLoadsEnd) {
    IAdvertisement& ads = *InterfaceBus<IAdvertisement>::Get();
    EXPECT_EQ(InterfaceBus<IAdvertisement>::GetEntryCount(), 1);
    std::vector<int> answers;
    // Just short of the moment at which the first simulated load could end.
    game->Wait(9.9f);
    ads.ShowRewardedAd([] { FAIL(); }, {}, [&](int code) { answers.push_back(code); });
    ads.ShowInterstitialAd([&] { answers.push_back(0); });
    // Both answers arrive during the calls themselves, with no frame in between. The rewarded
    // advert reports its code and must not call its first callback, while the interstitial still
    // calls back, which adds the 0.
    EXPECT_THAT(answers, ElementsAre(RewardedRequestedEvent::RW_NO_LOADED_AD, 0));
    EXPECT_THAT(game->Buttons(), ElementsAre("SendEvent"));

    // Brings the total to 15.1 seconds, past the longest load.
    game->Wait(kLoadTime - 9.9f);
    EXPECT_THAT((std::array{ads.GetNumberOfAds(0), ads.GetNumberOfAds(1), ads.GetNumberOfAds(2)}),
                ElementsAre(1, 1, 0));
    EXPECT_THROW(ads.ShowBanner(), std::logic_error);
}

TEST_F(AdsDemoTest, ARewardedAdvertUpgradesOnceUnlessItIsRefused) {
    // The waits in this test add up to about 60 seconds, in which the usual countdown would bring
    // up interstitials. The reset makes the new period count at once.
    The<TalvaneOpsDemo>().interstitialPeriod = 1000.0f;
    The<TalvaneOpsDemo>().ResetCountDown();
    game->Wait(kLoadTime);

    game->Tap("RequestRewarded");
    game->Tap("Refuse");
    // Long enough for the next simulated advert to load, so that the following request finds one.
    game->Wait(kLoadTime);
    EXPECT_TRUE(game->HasText("Upgrade level 0"));

    game->Tap("RequestRewarded");
    game->Tap("QuickWatch");
    game->Wait(kLoadTime);
    EXPECT_TRUE(game->HasText("Upgrade level 1"));

    game->Tap("RequestRewarded");
    // The request alone upgrades nothing; the level rises only during the wait that follows, here
    // without a tap on "QuickWatch".
    EXPECT_TRUE(game->HasText("Upgrade level 1"));
    game->Wait(kLoadTime);
    EXPECT_TRUE(game->HasText("Upgrade level 2"));
    EXPECT_FALSE(game->CanTap("Refuse"));
}

TEST_F(AdsDemoTest, TheTimerShowsAnInterstitialAndStartsAgain) {
    // Together with the next wait this places the interstitial between 19.9 and about 20.4
    // seconds.
    game->Wait(19.9f);
    EXPECT_FALSE(game->HasText("Simulated interstitial"));
    game->UntilText("Simulated interstitial", 0.5f);
    game->Until([&] { return !game->HasText("Simulated interstitial"); }, "the end", 10.0f);
    // A countdown at 19 shows that the timer has started over after the advert closed.
    game->UntilText("Insterstitial in: 19", 1.0f);
}

TEST_F(AdsDemoTest, TheOverlayShowsEachRecordForAWhile) {
    std::vector<ConfigurableEvent> sent;
    EventBus<ConfigurableEvent>::AddListener([&](Sender, const ConfigurableEvent& e) { sent.push_back(e); });
    game->Tap("SendEvent");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].parameters, (ConfigurableEvent::Parameters{{"screen", "AdsDemo"}}));

    // Two names meet three values, and the expected text shows that the value without a name is
    // dropped.
    EventBus<CustomAnalyticsEvent>::Emit(nullptr, {"Jump", {"a", "b"}, {1.0f, 2.0f, 3.0f}});
    EXPECT_THAT(game->Texts(), testing::Contains("Custom event: Jump, Parameters: a:1b:2"));
    EventBus<LevelFailedAnalyticsEvent>::Emit(nullptr, {4, 70});
    EXPECT_TRUE(game->HasText("Score:70"));
    // Slightly over three seconds is enough for the record to leave the overlay.
    game->Wait(3.1f);
    EXPECT_FALSE(game->HasText("Level Failed"));
}

} // namespace
} // namespace Testing
