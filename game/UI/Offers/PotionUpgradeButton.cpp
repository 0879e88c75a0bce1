/*
 * Shows the upgrade button while it is offered and an advert is ready. An event without `isPopUp`
 * makes the offer, and a routine checks the state again every 0.2 seconds, since an advert can
 * become ready or run out at any time.
 */
#include "game/UI/Offers/PotionUpgradeButton.h"

#include "game/Core/Adverts.h"
#include "game/Events/RunEvents.h"
#include "game/LiquidSystem/PotionUpgradeManager.h"
#include "platform/Time/Scheduler.h"

namespace Korvale::Game {
namespace {

constexpr float kRefreshInterval = 0.2f;

} // namespace

void PotionUpgradeButton::UpdateVisual() {
    const bool isOffered = !isClose && !isFinishPassed && HasRewardedAd();
    SceneObject& button = potionUpgradeButton->Object().SetActive(isOffered);
    // Fires on every refresh while the offer stands, not just on the first.
    if (isOffered) button.Get<Animator>().SetTrigger(Open);
}

void PotionUpgradeButton::OnRewardedClicked() {
    EventBus<RewardedRequestedEvent>::Emit(
        this, {{this, &PotionUpgradeButton::Grant}, {}, {}, "Potion Upgrade Button"});
    // `Refresh` has to end before the button is hidden, or its next pass would show it again. A
    // cancelled advert grants nothing and does not restart the routine.
    StopAllRoutines();
    CloseButton();
}

void PotionUpgradeButton::OnEnabled() {
    _subscriptions.Add(this, &PotionUpgradeButton::OpenButton);
    _subscriptions.Add<TappedToPlayEvent>(this, &PotionUpgradeButton::CloseButton);
    _subscriptions.Add<FinishPassedEvent>(this, &PotionUpgradeButton::OnFinishPassed);
    potionUpgradeButton->onClick.Add(this, &PotionUpgradeButton::OnRewardedClicked);
    StartRoutine(Refresh());
}

void PotionUpgradeButton::OnDisabled() {
    _subscriptions.Clear();
    potionUpgradeButton->onClick.Remove(this, &PotionUpgradeButton::OnRewardedClicked);
}

void PotionUpgradeButton::OpenButton(Sender, const ShowPotionUpgradeEvent& event) {
    if (event.isPopUp) return;
    isClose = false;
    UpdateVisual();
}

void PotionUpgradeButton::Grant() {
    // Reached only through the advert's reward callback.
    PotionUpgradeManager::Instance().Upgrade();
    onGranted();
}

Routine PotionUpgradeButton::Refresh() {
    while (true) {
        UpdateVisual();
        co_await Seconds(kRefreshInterval);
    }
}

} // namespace Korvale::Game
