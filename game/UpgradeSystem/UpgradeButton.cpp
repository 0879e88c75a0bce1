/*
 * Sells the next stage of one upgrade and keeps the widgets in step with the count and the money.
 * A click goes to Buy or to RequestAdvert, and both paths end in Upgrade, at once or when the
 * reward arrives. The number of stages bought is also the index of the next one, so prices and
 * increases may only be asked for while a stage is left. While an advert is awaited, clicks and
 * redraws are ignored until Upgrade or OnRewardedCancel clears the flag.
 */
#include "game/UpgradeSystem/UpgradeButton.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/EventBus/EventBus.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "game/Core/Adverts.h"
#include "game/Core/OwnSound.h"
#include "game/Gameplay/Managers/SkipItManager.h"
#include "platform/Core/Math.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Text/Format.h"

namespace UpgradeSystem::Core::UI {
namespace {

void ShowText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

int UpgradeButton::TimesOfUpgrade() const {
    return _upgradeable->GetTimesOfUpgrade(upgrade->UpgradeName, upgrade->PersistentBetweenLevels);
}

void UpgradeButton::SetTimesOfUpgrade(int times) {
    _upgradeable->SetTimesOfUpgrade(upgrade->UpgradeName, upgrade->PersistentBetweenLevels, times);
}

void UpgradeButton::OnButtonClick() {
    // The check for a full upgrade must come before CanAfford, which would look up the price of a
    // stage that doesn't exist.
    if (_waitingResponseFromRewarded || IsFullyUpgraded()) return;
    if (CanAfford()) {
        Buy();
    } else {
        RequestAdvert();
    }
}

void UpgradeButton::Upgrade() {
    // The flag has to fall before the redraw below, which does nothing while it is set.
    _waitingResponseFromRewarded = false;
    // Read before the count goes up: with two stages bought, stage 2 is applied and 3 is stored.
    const int stage = TimesOfUpgrade();
    // The count comes first, because applying the triple shot deletes it again.
    SetTimesOfUpgrade(stage + 1);
    upgrade->ApplyUpgrade(*_upgradeable, stage);
    UpdateButtonVisual();
    onUpgraded();
}

void UpgradeButton::OnRewardedCancel() {
    _waitingResponseFromRewarded = false;
    UpdateButtonVisual();
}

void UpgradeButton::UpdateButtonVisual() {
    if (_waitingResponseFromRewarded) return;
    ShowText(upgradeNameLabel, Format(upgradeNameFormat, upgrade->UpgradeName));
    if (upgradeIconImage) upgradeIconImage->sprite = upgrade->UpgradeIcon;
    ShowProgress();
    if (IsFullyUpgraded()) {
        ShowText(maxDescriptionLabel, Format(maxDescriptionFormat, upgrade->UpgradeName));
    } else {
        // Only reached while a stage is left, since both the increase and the price are looked up
        // by the next stage's index.
        ShowNextStage();
    }
    button->SetInteractable(!IsFullyUpgraded());
    animator->SetTrigger(Look());
}

void UpgradeButton::OnCreated() {
    _upgradeable = FindComponent<Upgradeable>();
}

void UpgradeButton::OnEnabled() {
    _upgradeable->OnUpgradeResourceCountChanged.Add(this, &UpgradeButton::UpdateButtonVisual);
    _subscriptions.Add<AdReadyEvent>(this, &UpgradeButton::UpdateButtonVisual);
    button->onClick.Add(this, &UpgradeButton::OnButtonClick);
    // Changes of money or adverts go unheard while the button is disabled, so it catches up here.
    UpdateButtonVisual();
}

void UpgradeButton::OnDisabled() {
    _upgradeable->OnUpgradeResourceCountChanged.Remove(this, &UpgradeButton::UpdateButtonVisual);
    _subscriptions.Clear();
    button->onClick.Remove(this, &UpgradeButton::OnButtonClick);
}

void UpgradeButton::Buy() {
    // The price is taken before Upgrade raises the count, after which it would be that of the
    // following stage.
    _upgradeable->SetUpgradeResourceCount(_upgradeable->UpgradeResourceCount() - GetNextStagePrice());
    Upgrade();
    isFirstAudio = !isFirstAudio;
    Korvale::Game::PlayOwnSound(*this);
}

void UpgradeButton::RequestAdvert() {
    if (Korvale::Game::AskLoadedAdCount(this, AskLoadedAdCountEvent::REWARDED_AD) <= 0) {
        Log::Info("Ad Is Not Ready");
        adNotReadyTextAnimator->SetTrigger("AdNotReady");
        return;
    }
    // Set before the request goes out, so that an answer given during Emit can clear it. Set
    // afterwards, it would stay on and block the button.
    _waitingResponseFromRewarded = true;
    EventBus<RewardedRequestedEvent>::Emit(
        this, {{this, &UpgradeButton::Upgrade},
               {this, &UpgradeButton::OnRewardedCancel},
               {this, &UpgradeButton::OnRewardedCancel},
               fmt::format("Upgrade {} to {}", upgrade->UpgradeName, TimesOfUpgrade() + 1)});
}

void UpgradeButton::ShowProgress() {
    const int times = TimesOfUpgrade();
    const auto share = [this](int stages) {
        // The divisor is at least 1, so an upgrade without stages doesn't divide by zero. With 3
        // of 10 bought the fills are 0.3 and 0.4, and the clamp keeps the second at 1 when all are
        // bought.
        return Clamp01(static_cast<float>(stages) / static_cast<float>(std::max(upgrade->UpgradeCount(), 1)));
    };
    if (curentLevelFillImage) curentLevelFillImage->fillAmount = share(times);
    if (nextLevelFill) nextLevelFill->fillAmount = share(times + 1);
    ShowText(levelLabel, Format(levelFormat, times));
}

void UpgradeButton::ShowNextStage() {
    const std::string increase = upgrade->GetIncreaseAmountString(TimesOfUpgrade());
    ShowText(descriptionLabel, Format(descriptionFormat, increase, upgrade->UpgradeName));
    for (const Ref<TextLabel>& label : priceLabels) ShowText(label, Format(priceFormat, GetNextStagePrice()));
}

int UpgradeButton::Look() const {
    if (IsFullyUpgraded()) return fullyUpgraded;
    if (CanAfford()) return purchaseable;
    // There may be no ticket manager, in which case the advert look is chosen.
    const auto* tickets = InterfaceBus<Korvale::Game::SkipItManager>::Get();
    return tickets && tickets->GetNumberOfSkipIts() > 0 ? skipIt : rewarded;
}

} // namespace UpgradeSystem::Core::UI
