/*
 * Drives the house adverts through the Mediation interface and compares what they report, word by
 * word and in order. The fixture listens to the reports of every format and collects them in one
 * list, which NextReports takes after letting a second pass. Cards are components in the scene, so
 * a test finds the one on show and closes it itself. Loading, showing and closing are separate
 * steps, each with reports of its own.
 */
#include "platform/Services/Adverts/HouseMediation.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Time/Time.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kCountdown = 2.0f;

class HouseMediationTest : public EngineTest {
protected:
    HouseMediationTest() {
        Application::OverrideNetworkReachable(true);
        // Pairs each event, as a pointer to member, with the word noted for it. The format is not
        // noted, so reports of two formats look alike in the list.
        const std::pair<Event<const AdInfo&> AdReports::*, const char*> names[] = {
            {&AdReports::onLoaded, "loaded"},       {&AdReports::onLoadFailed, "load failed"},
            {&AdReports::onDisplayed, "displayed"}, {&AdReports::onDisplayFailed, "display failed"},
            {&AdReports::onHidden, "hidden"},       {&AdReports::onRewardReceived, "reward"},
            {&AdReports::onRevenuePaid, "revenue"}};
        for (const AdFormat format : kAdFormats) {
            for (const auto& name : names) {
                (client.Reports(format).*name.first).Add([this, name] { reports.emplace_back(name.second); });
            }
        }
    }

    /// What is reported within a second.
    std::vector<std::string> NextReports() {
        Wait(1.0f);
        return std::exchange(reports, {});
    }

    // The reports of the load are thrown away, while those of the show are left for the caller's
    // next NextReports.
    void LoadAndShow(AdFormat format) {
        client.Load(format, "unit");
        NextReports();
        client.Show(format, "unit");
    }

    Mediation& client = Mediation::Install(std::make_unique<HouseMediation>(HouseAdViews{
        .buildCard = [](SceneObject& view, AdFormat, int) { view.Add<HouseAdCard>().duration = kCountdown; },
        .buildBanner = [](SceneObject&, AdPosition, int) {}}));
    std::vector<std::string> reports;
};

TEST_F(HouseMediationTest, RepeatedStartsAndLoadsAreReportedOnce) {
    client.onInitialized.Add([&] { reports.emplace_back("initialised"); });
    for (int i = 0; i < 2; ++i) {
        client.Initialize();
        client.Load(AdFormat::Rewarded, "unit");
    }
    // No time has passed yet, so the load is still under way. The second start and the second load
    // fell into that span and must add no reports.
    EXPECT_FALSE(client.IsReady(AdFormat::Rewarded, "unit"));
    EXPECT_THAT(NextReports(), ElementsAre("initialised", "loaded"));

    // This time the repeats come after everything has finished: they must be silent and leave the
    // advert ready.
    client.Initialize();
    client.Load(AdFormat::Rewarded, "unit");
    EXPECT_THAT(NextReports(), IsEmpty());
    EXPECT_TRUE(client.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(HouseMediationTest, TimeStandsStillBehindACardThatOutlivesTheScene) {
    // A scale other than 1 shows that time is held by other means: the clock stops while the scale
    // still reads 0.5.
    Time::SetScale(0.5f);
    LoadAndShow(AdFormat::Interstitial);
    const double before = Time::Now();
    LoadScene([](SceneObject&) {});
    EXPECT_THAT(NextReports(), ElementsAre("displayed", "revenue"));
    // Exactly equal, since the clock must not move at all during the second that Wait lets pass.
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(Time::Scale(), 0.5f);

    FindComponent<HouseAdCard>()->Close();
    EXPECT_THAT(NextReports(), ElementsAre("hidden"));
    EXPECT_GT(Time::Now(), before);
    EXPECT_EQ(FindComponent<HouseAdCard>(), nullptr);
}

TEST_F(HouseMediationTest, OnlyARewardedCardWatchedToItsEndPays) {
    const auto closeAfter = [&](AdFormat format, float seconds) {
        LoadAndShow(format);
        Wait(seconds);
        // Drops the reports of showing the card. A reward found afterwards was therefore paid at
        // the close and not when the countdown ran out.
        reports.clear();
        FindComponent<HouseAdCard>()->Close();
        return NextReports();
    };
    // The countdown lasts 2 seconds, so the cards are closed after 1.9 and 2.1 seconds, just on
    // either side of its end.
    EXPECT_THAT(closeAfter(AdFormat::Rewarded, kCountdown - 0.1f), ElementsAre("hidden"));
    EXPECT_THAT(closeAfter(AdFormat::Rewarded, kCountdown + 0.1f), ElementsAre("reward", "hidden"));
    EXPECT_THAT(closeAfter(AdFormat::Interstitial, kCountdown + 0.1f), ElementsAre("hidden"));
}

TEST_F(HouseMediationTest, AShowThatCannotBeServedIsADisplayFailure) {
    client.Show(AdFormat::Interstitial, "unit");
    EXPECT_THAT(NextReports(), ElementsAre("display failed"));

    ServiceOptions::Current().advertMode = AdvertMode::Fail;
    LoadAndShow(AdFormat::Interstitial);
    EXPECT_THAT(NextReports(), ElementsAre("display failed"));
    // The failed show has used up the advert, and it must not leave time held with no card to
    // close.
    EXPECT_FALSE(client.IsReady(AdFormat::Interstitial, "unit"));
    EXPECT_FALSE(Time::IsHeld());

    ServiceOptions::Current().advertMode = AdvertMode::Fill;
    LoadAndShow(AdFormat::Rewarded);
    // The rewarded card is still up, and its own reports were dropped by the load in here. The
    // second show must fail without adding another card.
    LoadAndShow(AdFormat::Interstitial);
    EXPECT_THAT(NextReports(), ElementsAre("display failed"));
    EXPECT_EQ(FindComponents<HouseAdCard>().size(), 1U);
}

TEST_F(HouseMediationTest, AShowJustBeforeALoadEndsFailsBeforeThatLoadIsReported) {
    client.Load(AdFormat::Interstitial, "unit");
    client.Show(AdFormat::Interstitial, "unit");
    // One long frame makes both the failure and the end of the load due at once, so only their
    // order is left to check. The list is read directly, as no more time is needed.
    engine->Frame(2.0f * HouseMediation::kLoadDelay);
    EXPECT_THAT(reports, ElementsAre("display failed", "loaded"));
}

TEST_F(HouseMediationTest, NothingLoadsWithoutFillOrOffline) {
    ServiceOptions::Current().advertMode = AdvertMode::None;
    client.Load(AdFormat::Rewarded, "unit");
    EXPECT_THAT(NextReports(), ElementsAre("load failed"));

    ServiceOptions::Current().advertMode = AdvertMode::Fill;
    Application::OverrideNetworkReachable(false);
    client.Load(AdFormat::Rewarded, "unit");
    EXPECT_THAT(NextReports(), ElementsAre("load failed"));
}

TEST_F(HouseMediationTest, ABannerShowsOnceItIsCreatedAndOnlyOnce) {
    // A show for a banner that does not exist is forgotten, not kept for later: creating the
    // banner afterwards does not bring it up.
    client.ShowBanner("strip");
    client.CreateBanner("strip", AdPosition::BottomCenter);
    EXPECT_EQ(FindWithName("HouseBanner"), nullptr);

    client.ShowBanner("strip");
    client.ShowBanner("strip");
    // Two shows of the same banner earn once.
    EXPECT_THAT(NextReports(), ElementsAre("revenue"));
    EXPECT_NE(FindWithName("HouseBanner"), nullptr);
    client.HideBanner("strip");
    EXPECT_EQ(FindWithName("HouseBanner"), nullptr);
}

} // namespace
} // namespace Testing
