/*
 * Builds a scene for trying adverts by hand: simulated full-screen adverts, an overlay for
 * analytics messages, and a panel whose buttons ask for both kinds of advert. The services sit on
 * one object, TalvaneOps, with the advert and overlay canvases below it, while the demo panel has
 * its own canvas beside it. The advert screens and the overlay are built inactive and handed to
 * their components by reference. AddSimulatedAdverts can also be called from outside and returns
 * the service it made.
 */
#include "content/Publisher/AdsDemoScene.h"

#include "content/Kit/Kit.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/ConfigurableAnalyticsTest.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/LoadingIcon.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneAnalytics.h"
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneOpsDemo.h"
#include "framework/Packages/TalvaneOpsSDK/TalvaneOps.h"

namespace Content {
namespace {

using namespace Kit;
using namespace Korvale::Varnel::Common;

constexpr float kMessageSeconds = 3.0f;
constexpr Vector2 kWideButton{380, 76};

// FakeAd must have a countdownText that takes a label, which is all that the two kinds share here;
// the caller adds the buttons that its own kind needs. The screen is inactive from the start, so
// it covers nothing until it is activated.
template <class FakeAd>
FakeAd& AddFakeAd(SceneObject& ops, std::string name, std::string title) {
    SceneObject& screen = AddCanvas(ops, std::move(name), Order::kAdvert).SetActive(false);
    AddPage(screen, kViolet);
    AddLabel(screen, std::move(title), Center({480, 60}, {0, 280}), kTitleText);
    SceneObject& spinner = AddElement(screen, "Spinner", Center({420, 420}, {0, 40}));
    AddIcon(spinner, Icons::kRays, Fill());
    spinner.Add<LoadingIcon>();

    auto& advert = screen.Add<FakeAd>();
    // The label has the spinner's centre, {0, 40}, so the countdown stands in the middle of the
    // rays.
    advert.countdownText = AddLabel(screen, "", Center({240, 160}, {0, 40}), 2 * kHugeText);
    return advert;
}

void AddAnalyticsOverlay(SceneObject& ops) {
    SceneObject& overlay = AddCanvas(ops, "AnalyticsOverlay", Order::kToast).SetActive(false);
    SceneObject& card = AddCard(overlay, "Card", BottomStrip(120, kMargin, kMargin), kNight).Object();

    // The component goes on ops, not on the overlay that it is given, because the overlay starts
    // inactive.
    auto& analytics = ops.Add<TalvaneAnalytics>();
    analytics.analyticsMessageDuration = kMessageSeconds;
    analytics.analyticsMessageCanvas = overlay.Get<Canvas>();
    analytics.analyticsMessageText = AddNote(card, "", Fill(kMargin), kBodyText, kWhite);
}

void AddAnalyticsButton(SceneObject& panel) {
    const ButtonParts send =
        AddButton(panel, "SendEvent", Bottom(kWideButton, {0, 32}), {kBlue, Icons::kInfo, "Send test event"});
    auto& test = send.object.Add<ConfigurableAnalyticsTest>();
    test.title = "DemoEvent";
    // The names and the values are two lists matched by place, so they must stay equally long:
    // here "screen" goes with "AdsDemo".
    test.parameterNames = {"screen"};
    test.parameters = {"AdsDemo"};
    send.button.onClick.Add(test, &ConfigurableAnalyticsTest::LaunchEvent);
    // The overlay hears only the kit's own records, so it is told in one of those.
    send.button.onClick.Add([title = test.title] { EventBus<CustomAnalyticsEvent>::Emit(nullptr, {title}); });
}

void AddDemoScreen(SceneObject& scene) {
    SceneObject& screen = AddCanvas(scene, "Demo");
    AddPage(screen);
    SceneObject& panel = AddPanel(screen, "Panel", Center({460, 560}, {0, -10})).Object();
    AddRibbon(panel, "Adverts demo", At({0.5f, 1}, {340, 72}));

    auto& demo = screen.Add<TalvaneOpsDemo>();
    // Each note is 40 high and its button starts 6 below it: the first runs from 64 to 104, with
    // the button at 110. The second pair repeats this 156 lower, at 220 and 266.
    demo.interstitialCounterText = AddNote(panel, "", TopStrip(40, 64, 24));
    demo.requestInterstitialButton =
        AddAdvertButton(panel, "RequestInterstitial", Top(kWideButton, {0, -110}), "Interstitial").button;
    demo.requestInterstitialButton->onClick.Add(demo, &TalvaneOpsDemo::OnInterstitialRequestButtonClicked);
    demo.upgradeLevelText = AddNote(panel, "Upgrade level 0", TopStrip(40, 220, 24));
    demo.requestRewardedButton =
        AddAdvertButton(panel, "RequestRewarded", Top(kWideButton, {0, -266}), "Free upgrade").button;
    demo.requestRewardedButton->onClick.Add(demo, &TalvaneOpsDemo::OnRewardedRequestButtonClicked);
    demo.adNotLoadedYetText =
        AddNote(panel, "No advert is loaded yet", TopStrip(40, 356, 24), kBodyText, kRed);
    AddAnalyticsButton(panel);
}

} // namespace

TalvaneAds& AddSimulatedAdverts(SceneObject& ops) {
    auto& ads = ops.Add<TalvaneAds>();
    ads.fakeInterstitialAd = AddFakeAd<FakeInterstitialAd>(ops, "FakeInterstitial", "Simulated interstitial");

    // Kept as a FakeRewardedAd, because the two buttons below are bound to methods of that type.
    auto& rewarded = AddFakeAd<FakeRewardedAd>(ops, "FakeRewarded", "Simulated rewarded advert");
    AddButton(rewarded.Object(), "QuickWatch", Center(kWideButton, {0, -230}),
              {kGreen, Icons::kCheck, "Watch at once"})
        .button.onClick.Add(rewarded, &FakeRewardedAd::OnQuickWatchButtonClicked);
    AddQuietButton(rewarded.Object(), "Refuse", Center({200, 52}, {0, -315}), "Refuse")
        .button.onClick.Add(rewarded, &FakeRewardedAd::OnRefuseButtonClicked);
    ads.fakeRewardedAd = rewarded;
    return ads;
}

void BuildAdsDemoScene(SceneObject& scene) {
    SceneObject& ops = scene.AddChild("TalvaneOps");
    ops.Add<TalvaneOps>();
    AddSimulatedAdverts(ops);
    AddAnalyticsOverlay(ops);
    AddDemoScreen(scene);
}

} // namespace Content
