/*
 * Drives the publisher kit through event-bus requests and checks when an advert appears, who is
 * answered and what is reported. The request helpers emit events whose callbacks append words to
 * `outcomes`, then run frames, so a test reads the order and number of answers from that one list.
 * The house card is closed by the test itself: after six seconds it counts as watched, at once as
 * cancelled. Parameters and the advert mode are changed to reach refusals, cooldowns, display
 * failures and load retries.
 */
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "platform/Services/Adverts/HouseAdCard.h"
#include "platform/Services/ServiceOptions.h"
#include "platform/Time/Time.h"
#include "publisher/PellodorSDK.h"
#include "tests/publisher/KitTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kInterstitial = AdReadyEvent::INT_AD;
constexpr int kRewarded = AdReadyEvent::REWARDED_AD;

class AdvertPolicyTest : public KitTest {
protected:
    Callback<> Note(const std::string& outcome) {
        return [this, outcome] { outcomes.push_back(outcome); };
    }

    void AskForReward(const std::string& asker = "") {
        const auto failed = [this, asker](int code) {
            outcomes.push_back(fmt::format("{}failed {}", asker, code));
        };
        Emit(RewardedRequestedEvent{Note(asker + "watched"), Note(asker + "cancelled"), failed, "Chest"});
        Frames();
    }

    // A refused interstitial also records "ended", so whether one was shown has to be checked
    // through the card, not through the outcome.
    void AskForInterstitial() {
        Emit(InterstitialRequestedEvent{.onInterstitialEnd = Note("ended")});
        Frames();
    }

    static bool IsCardShown() { return FindComponent<HouseAdCard>() != nullptr; }
    static bool IsBannerShown() { return FindWithName("HouseBanner") != nullptr; }

    void CloseCard() {
        ASSERT_TRUE(IsCardShown());
        FindComponent<HouseAdCard>()->Close();
        Frames();
    }

    void WatchCard() {
        Run(6.0f);
        CloseCard();
    }

    // The question goes over the bus as a modifiable event: the count is written into it before
    // `Emit` returns.
    static int Loaded(int adType) {
        AskLoadedAdCountEvent question(adType);
        EventBus<AskLoadedAdCountEvent>::Emit(nullptr, question);
        return question.numberOfLoadedAdsResult;
    }

    std::vector<std::string> outcomes;
};

TEST_F(AdvertPolicyTest, EachRewardedRequestGetsOneAnswerAndAnOverlappingOneNone) {
    Start(0.1f);
    AskForReward();
    Run(1.0f);
    AskForReward();
    Run(1.0f);
    // The card of the request before is still open, so this one gets no answer, but it is among
    // the four `AdShow` events counted below.
    AskForReward("second ");
    WatchCard();
    AskForReward();
    CloseCard();

    EXPECT_THAT(outcomes, ElementsAre("failed 1", "watched", "cancelled"));
    EXPECT_EQ(Sent("product", "AdShow").size(), 4U);
    Run(1.0f);
    EXPECT_EQ(Loaded(kRewarded), 1);
}

TEST_F(AdvertPolicyTest, AnAskerThatIsGoneOrThrowsDoesNotBlockTheNext) {
    Start();
    SceneObject& asker = CreateObject("Asker");
    // The callback is bound to `asker`, which the scene change destroys; the card stays open, and
    // watching it must not run the callback.
    Emit(RewardedRequestedEvent{{asker, [this] { outcomes.emplace_back("ghost"); }}});
    LoadScene({});
    WatchCard();

    Emit(RewardedRequestedEvent{[] { throw std::runtime_error("no pockets"); }, Note("cancelled as well")});
    WatchCard();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no pockets")));

    AskForReward();
    WatchCard();
    EXPECT_THAT(outcomes, ElementsAre("watched"));
}

TEST_F(AdvertPolicyTest, WithRewardedAdvertsOffTheRewardIsFreeAndStartsNoCooldown) {
    Start();
    Table().SetValue("rw_ad_enabled", 0);
    // `Start` has already run one second, twice this cooldown, so the interstitial below could
    // only be held back if the free reward had started a new one.
    Table().SetValue("interstitialCooldown", 0.5f);
    AskForReward();
    EXPECT_THAT(outcomes, ElementsAre("watched"));
    EXPECT_FALSE(IsCardShown());
    EXPECT_EQ(Sent("product", "AdShow"),
              R"([{"context": "Chest", "ad_type": "rewarded", "ad_unit_id": "house-rewarded"}])"_json);

    AskForInterstitial();
    EXPECT_TRUE(IsCardShown());
}

TEST_F(AdvertPolicyTest, InterstitialsWaitOutTheCooldownOnScaledTime) {
    Table().SetValue("interstitialCooldown", 30.0f);
    Start(31.0f);
    AskForReward();
    WatchCard();
    Run(29.0f);
    // Only scaled time counts: 29 s have passed since the card closed, the 5 s at scale 0 add
    // nothing, and the later 1.1 s bring the sum to 30.1, just past 30.
    Time::SetScale(0.0f);
    Run(5.0f);
    AskForInterstitial();
    EXPECT_THAT(outcomes, ElementsAre("watched", "ended"));

    Time::SetScale(1.0f);
    Run(1.1f);
    AskForInterstitial();
    EXPECT_EQ(outcomes.size(), 2U);
    CloseCard();
    AskForInterstitial();
    EXPECT_THAT(outcomes, ElementsAre("watched", "ended", "ended", "ended"));
    EXPECT_EQ(Sent("product", "AdShow").back(),
              R"({"context": null, "ad_type": "interstitial", "ad_unit_id": "house-interstitial"})"_json);
    EXPECT_EQ(Sent("platform", "AdShow").back(),
              R"({"context": "", "ad_type": "interstitial", "ad_unit_id": "house-interstitial"})"_json);
    EXPECT_EQ(Sent("platform", "AdShow").size(), 2U);
}

TEST_F(AdvertPolicyTest, TheInitialCooldownComesFromTheShippedRemoteDocument) {
    Start();
    auto& facade = PellodorSDK::PellodorSDK::Instance();
    facade.PutInstertitialInInitialCooldown();
    // The checks bracket the length of the initial cooldown: refused after 59 s, allowed after
    // about 61. The forced advert in between ignores it.
    Run(59.0f);
    AskForInterstitial();
    EXPECT_THAT(outcomes, ElementsAre("ended"));

    facade.ShowInterstitialAd({}, true);
    CloseCard();
    Run(2.0f);
    AskForInterstitial();
    EXPECT_TRUE(IsCardShown());
}

TEST_F(AdvertPolicyTest, AClickEndsAnInterstitialOnce) {
    Start();
    AskForInterstitial();
    Mediation::Instance().Reports(AdFormat::Interstitial).onClicked({});
    EXPECT_THAT(outcomes, ElementsAre("ended"));
    CloseCard();
    EXPECT_THAT(outcomes, ElementsAre("ended"));
}

TEST_F(AdvertPolicyTest, DisplayFailuresAnswerTheAskerAndNeverHideTheNextAdvert) {
    ServiceOptions::Current().advertMode = AdvertMode::Fail;
    Start(0.3f);
    AskForInterstitial();
    EXPECT_EQ(Loaded(kInterstitial), 0);
    Run(1.0f);
    EXPECT_EQ(Loaded(kInterstitial), 1);

    AskForReward();
    // Code 3 means that an advert was loaded but could not be shown, unlike the 1 of a request
    // with nothing loaded.
    EXPECT_THAT(outcomes, ElementsAre("ended", "failed 3"));
    EXPECT_EQ(Loaded(kRewarded), 0);
    Run(1.0f);
    EXPECT_EQ(InterfaceBus<IAdvertisement>::Get()->GetNumberOfAds(kRewarded), 1);
    EXPECT_EQ(Loaded(AdReadyEvent::BANNER_AD), 0);
}

TEST_F(AdvertPolicyTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    ServiceOptions::Current().advertMode = AdvertMode::None;
    Start(0.0f);
    std::vector<int> delays;
    std::optional<double> lastFailure;
    Mediation::Instance().Reports(AdFormat::Rewarded).onLoadFailed.Add([&] {
        if (lastFailure) delays.push_back(FloorToInt(Time::Now() - *lastFailure));
        lastFailure = Time::Now();
    });
    Wait(200.0f);
    // The delay doubles up to 64 s: these seven add up to 190 s and fit into the wait of 200,
    // while an eighth would end near 254. `FloorToInt` drops the short time a load itself takes.
    EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    std::vector<int> countsWhenReady;
    EventBus<AdReadyEvent>::AddListener([&] { countsWhenReady.push_back(Loaded(kRewarded)); });
    ServiceOptions::Current().advertMode = AdvertMode::Fill;
    Wait(65.0f);
    EXPECT_THAT(countsWhenReady, ElementsAre(0, 0));

    ServiceOptions::Current().advertMode = AdvertMode::None;
    delays.clear();
    lastFailure.reset();
    AskForReward();
    CloseCard();
    Wait(4.0f);
    // A success resets the delay: the series starts again at 2, and the next step of 4 falls
    // outside the wait.
    EXPECT_THAT(delays, ElementsAre(2));
}

TEST_F(AdvertPolicyTest, TheBannerNeedsARequestAndBothSwitches) {
    Start(0.0f);
    Emit(BannerHideRequestedEvent{});
    // `Start` ran no frames, so this request comes before the service is up and has to be
    // remembered; being the later one, it overrides the hide.
    Emit(BannerRequestedEvent{});
    Run(1.0f);
    EXPECT_TRUE(IsBannerShown()) << "asked for before the service had started";

    Table().SetValue("bannerWillShow", 0);
    EXPECT_FALSE(IsBannerShown());
    Table().SetValue("bannerWillShow", 1);
    EXPECT_TRUE(IsBannerShown());

    Table().SetValue("banner_ad_enabled", 0);
    Emit(BannerHideRequestedEvent{});
    Emit(BannerRequestedEvent{});
    EXPECT_FALSE(IsBannerShown());
}

} // namespace
} // namespace Testing
