/*
 * Declares the state and handlers of an advert demo screen: two request buttons, a countdown and a
 * level kept in memory. InitState sets these up on the first frame, and the event subscription
 * lasts from enabling to disabling.
 */
#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Button.h"

namespace Korvale::Varnel::Common {

/// A screen that shows how to ask for adverts: interstitials on a timer, and an upgrade for a rewarded one.
class TalvaneOpsDemo final : public Component {
public:
    // Seconds.
    float interstitialPeriod = 20.0f;
    // How long ShowAdNotReadyError keeps its text up.
    float adNotReadyWarningDuration = 3.0f;
    Ref<Button> requestInterstitialButton;
    Ref<Button> requestRewardedButton;
    Ref<TextLabel> upgradeLevelText;
    Ref<TextLabel> interstitialCounterText;
    Ref<TextLabel> adNotLoadedYetText;

    void OnInterstitialRequestButtonClicked();
    void OnRewardedRequestButtonClicked();
    void ShowAdNotReadyError();
    void HideAdNotReadyError();
    void ResetCountDown() { interstitialCountdownTime = interstitialPeriod; }

private:
    void OnEnabled() override;
    void OnFirstFrame() override { InitState(); }
    void OnFrame() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void InitState();
    void OnAdReady(Sender sender, const AdReadyEvent& e);
    void OnRewardedWatched();
    void OnRewardedFailed(int code);

    // Seconds left; at 0 or below OnFrame requests an interstitial.
    float interstitialCountdownTime = 0.0f;
    // Rewarded adverts watched since InitState, which sets it back to 0.
    int currentLevel = 0;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Common
