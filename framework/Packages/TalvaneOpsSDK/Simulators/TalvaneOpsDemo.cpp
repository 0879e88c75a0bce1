/*
 * Runs a demo screen that requests adverts through the event bus and reacts to the answers.
 * OnFrame counts down to the next interstitial, while the buttons request adverts directly. Each
 * request switches its button off, and OnAdReady switches it on again when an advert of that type
 * is reported ready. Watching a rewarded advert raises the level and restarts the countdown.
 */
#include "framework/Packages/TalvaneOpsSDK/Simulators/TalvaneOpsDemo.h"

#include "platform/Text/Format.h"
#include "platform/Time/Time.h"

namespace Korvale::Varnel::Common {

void TalvaneOpsDemo::OnInterstitialRequestButtonClicked() {
    EventBus<InterstitialRequestedEvent>::Emit(
        this, {.onInterstitialEnd = {this, &TalvaneOpsDemo::ResetCountDown}});
    requestInterstitialButton->SetInteractable(false);
}

void TalvaneOpsDemo::OnRewardedRequestButtonClicked() {
    EventBus<RewardedRequestedEvent>::Emit(this,
                                           {.onRewardedWatched = {this, &TalvaneOpsDemo::OnRewardedWatched},
                                            .onRewardedFailed = {this, &TalvaneOpsDemo::OnRewardedFailed}});
    requestRewardedButton->SetInteractable(false);
}

void TalvaneOpsDemo::ShowAdNotReadyError() {
    adNotLoadedYetText->Object().SetActive(true);
    CallAfter(adNotReadyWarningDuration, [this] { HideAdNotReadyError(); });
}

void TalvaneOpsDemo::HideAdNotReadyError() {
    adNotLoadedYetText->Object().SetActive(false);
}

void TalvaneOpsDemo::OnEnabled() {
    _subscriptions.Add(this, &TalvaneOpsDemo::OnAdReady);
}

void TalvaneOpsDemo::OnFrame() {
    interstitialCountdownTime -= Time::Delta();
    // The timer takes the same path as a click, so it also switches the button off.
    if (interstitialCountdownTime <= 0.0f) OnInterstitialRequestButtonClicked();
    interstitialCounterText->SetText("Insterstitial in: " + ToText(interstitialCountdownTime, "F1"));
}

void TalvaneOpsDemo::InitState() {
    currentLevel = 0;
    // The countdown field starts at 0, which OnFrame would take as time to request an advert.
    ResetCountDown();
    requestInterstitialButton->SetInteractable(false);
    requestRewardedButton->SetInteractable(false);
    HideAdNotReadyError();
}

void TalvaneOpsDemo::OnAdReady(Sender /*sender*/, const AdReadyEvent& e) {
    if (e.adType == AdReadyEvent::REWARDED_AD) requestRewardedButton->SetInteractable(true);
    if (e.adType == AdReadyEvent::INT_AD) requestInterstitialButton->SetInteractable(true);
}

void TalvaneOpsDemo::OnRewardedWatched() {
    // Raised before it is printed, so the first advert watched shows level 1.
    upgradeLevelText->SetText("Upgrade level " + ToText(++currentLevel));
    ResetCountDown();
}

void TalvaneOpsDemo::OnRewardedFailed(int code) {
    // Other failure codes leave the screen as it is.
    if (code == RewardedRequestedEvent::RW_NO_LOADED_AD) adNotLoadedYetText->Object().SetActive(true);
}

} // namespace Korvale::Varnel::Common
