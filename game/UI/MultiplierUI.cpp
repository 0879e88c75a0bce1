/*
 * Runs the choice between multiplying the level's money for a rewarded advert and moving on
 * without it. The arrow keeps setting `_multiplier` until `RequestRV` stops the animator, which
 * fixes the value that is paid. A watched advert leads through `OnRVFinished` to the payout and
 * then the next level; a refusal may pass through an interstitial first. All these paths end in
 * `LoadNextLevel`.
 */
#include "game/UI/MultiplierUI.h"

#include <string>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/MessageEvents.h"
#include "game/Core/Adverts.h"
#include "game/Core/Levels.h"
#include "game/Core/ObjectLists.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "platform/Core/Math.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Text/Format.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {
namespace {

constexpr float kNoThanksDelay = 2.0f;
// Must stay below `kNextLevelDelay`, so that the money is multiplied before the next level is
// requested, here 0.2 seconds earlier.
constexpr float kPayoutDelay = 1.9f;
constexpr float kNextLevelDelay = 2.1f;

std::string LevelMoneyText(float multiplier) {
    // Rounds to a whole number for display: 33 at a multiplier of 1.2 is 39.6 and shows as 40.
    return ToText(RoundToInt(MoneyManager::Instance().MoneyOnCurrentLevel() * multiplier));
}

} // namespace

void MultiplierUI::ChangeMultiplier(float multiplier) {
    _multiplier = multiplier;
    moneyText->SetText(LevelMoneyText(multiplier));
}

void MultiplierUI::RequestRV() {
    // Without a listener no callback would ever come back, and the player would be stuck on a
    // screen with its buttons off.
    const bool canShow = HasRewardedAd() && EventBus<RewardedRequestedEvent>::GetListenerCount() > 0;

    SetAllActive(objectsToDisable, false);
    rewardedButton->SetEnabled(false);
    // Keeps the delayed no-thanks button from appearing: after a request at 1.5 seconds, the call
    // at 2 seconds does nothing.
    _isRequestedWanted = true;
    animator->SetEnabled(false);

    if (!canShow) {
        LoadNextLevel();
        EventBus<ShowMessageEvent>::Emit(this, {ShowMessageEvent::AD_NOT_READY, 0.0f});
        return;
    }
    // The two `LoadNextLevel` callbacks move the player on without a payout when the reward is not
    // earned.
    EventBus<RewardedRequestedEvent>::Emit(this, {{this, &MultiplierUI::OnRVFinished},
                                                  {this, &MultiplierUI::LoadNextLevel},
                                                  {this, &MultiplierUI::LoadNextLevel},
                                                  "Level End Multiplier menu"});
}

void MultiplierUI::OnNoThanksButtonClicked() {
    if (NoThanksButtonWillShowInterstitialAd()) {
        DisableButtons();
        // With no interstitial loaded, control falls through to the direct load below.
        if (AskLoadedAdCount(this, AskLoadedAdCountEvent::INT_AD) > 0) {
            EventBus<InterstitialRequestedEvent>::Emit(this, {{this, &MultiplierUI::OnInterFinished},
                                                              {this, &MultiplierUI::LoadNextLevel},
                                                              "Between Levels"});
            return;
        }
    }
    LoadNextLevel();
}

bool MultiplierUI::NoThanksButtonWillShowInterstitialAd() {
    const int threshold = AskLevelThreshold(this, INTERSTITIAL_START_AT_LEVEL_PARAM_KEY);
    Log::Info("Interstitial will start at level {}", threshold);
    // The threshold itself counts: at a threshold of 5, index 4 shows no interstitial and index 5
    // does.
    return VirtualLevelIndex() >= threshold;
}

void MultiplierUI::LoadNextLevel() {
    Log::Info("MultiplierUI.LoadNextLevel called");
    // Several callbacks and a timer can arrive here, and a second one must not ask the loader
    // again. The flag is not reset, so it holds for the life of this component.
    if (!std::exchange(_nextLevelLoaded, true)) ActiveLoader().LoadNextLevel();
}

void MultiplierUI::OnCreated() {
    Log::Info("Multiplier UI: Created");
    nothanksButton->Object().SetActive(false);
}

void MultiplierUI::OnEnabled() {
    CallAfter(kNoThanksDelay, [this] { SetActiveNoThanksButtonAfter(); });
    generalCanvas->SetActive(false);
    moneyText->SetText(LevelMoneyText(1.0f));
    collectedMoneyText->SetText(LevelMoneyText(1.0f));
    rewardedButton->onClick.Add(this, &MultiplierUI::RequestRV);
    nothanksButton->onClick.Add(this, &MultiplierUI::OnNoThanksButtonClicked);
    Log::Info("Multiplier UI: On Enable");
}

void MultiplierUI::OnDisabled() {
    rewardedButton->onClick.Remove(this, &MultiplierUI::RequestRV);
    nothanksButton->onClick.Remove(this, &MultiplierUI::OnNoThanksButtonClicked);
}

void MultiplierUI::SetActiveNoThanksButtonAfter() {
    if (!_isRequestedWanted) nothanksButton->Object().SetActive(true);
}

void MultiplierUI::OnRVFinished() {
    generalCanvas->SetActive(true);
    particleImage->SetActive(true);
    rewardedButton->Object().Get<Image>().color = kClear;
    CallAfter(kPayoutDelay, [this] { UpdateMoney(); });
    CallAfter(kNextLevelDelay, [this] { LoadNextLevel(); });
}

void MultiplierUI::UpdateMoney() {
    MoneyManager::Instance().MultiplyMoneyOnLevel(_multiplier);
}

void MultiplierUI::DisableButtons() {
    SetAllActive(objectsToDisable, false);
    rewardedButton->Object().SetActive(false);
    nothanksButton->Object().SetActive(false);
}

} // namespace Korvale::Game
