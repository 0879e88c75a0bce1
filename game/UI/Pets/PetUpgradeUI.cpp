/*
 * Fills the panel from the pet that PetManager holds as chosen. Deployments outside the runner and
 * heart changes read that pet anew, and AssignPet stores it and redraws through UpdateUI. The
 * collect button goes by the PetManager's total of waiting hearts instead, so it also follows a
 * timer and needs no pet.
 */
#include "game/UI/Pets/PetUpgradeUI.h"

#include <string>

#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Pets/PetSkill.h"
#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr int kLeastHeartsToCollect = 5;
constexpr float kCollectScaleDuration = 0.2f;
constexpr float kCollectCheckInterval = 1.5f;

void SetAvailable(Button& button, const std::vector<Ref<PanelGroup>>& grayScales, bool isAvailable) {
    button.SetEnabled(isAvailable);
    for (const Ref<PanelGroup>& group : grayScales) group->grayscale = isAvailable ? 0.0f : 1.0f;
}

} // namespace

void PetUpgradeUI::UpdateUI() {
    UpdateCollectButton();
    // Without a pet the labels keep their last contents and onShown is not raised; the collect
    // button is already up to date.
    if (!_currentPet) return;
    ShowStats(*_currentPet);
    ShowTraits(*_currentPet);
    ShowPrices(*_currentPet);
    onShown(*_currentPet);
}

void PetUpgradeUI::UpdateCollectButton() {
    // 4 waiting hearts scale the button to 0, 5 scale it to 1.
    const bool isShown = PetManager::Instance().GetTotalCollectedHeart() >= kLeastHeartsToCollect;
    Tweens::Scale(collectButton->Object(), isShown ? 1.0f : 0.0f, kCollectScaleDuration);
}

void PetUpgradeUI::AssignPet(Ref<Pet> pet) {
    _currentPet = pet;
    UpdateUI();
}

void PetUpgradeUI::OnEnabled() {
    Object().SetLocalScale(0.0f);
    _subscriptions.Add<HeartMetaChangedEvent>(this, &PetUpgradeUI::OnMetaChanged);
    _subscriptions.Add(this, &PetUpgradeUI::OnPetChange);
    ShowDeployedPet();
    StartRoutine(WatchWaitingHearts());
}

void PetUpgradeUI::OnDisabled() {
    _subscriptions.Clear();
    StopAllRoutines();
}

void PetUpgradeUI::OnPetChange(Sender, const DeployPetEvent& event) {
    if (!event.isInRunner) ShowDeployedPet();
}

void PetUpgradeUI::ShowDeployedPet() {
    AssignPet(PetManager::Instance().chosenPet);
}

void PetUpgradeUI::ShowStats(const Pet& pet) {
    nameText->SetText(pet.petName);
    typeText->SetText(std::string(PetTypeName(pet.petType)));
    levelText->SetText(ToText(pet.ShownLevel()));
    attackText->SetText(ToText(pet.DamageShown()));
    distanceText->SetText(ToText(pet.DistanceShown()));
    fireRateText->SetText(ToText(pet.FireRateShown()));
    heartGenerationText->SetText(Format("{0}/H", pet.HeartGenerationPerHour()));
}

void PetUpgradeUI::ShowTraits(const Pet& pet) {
    // A pet shown here needs at least two skills, even while its second trait is locked.
    firstTraitText->SetText(pet.skills.at(0)->description);
    secondTraitText->SetText(pet.skills.at(1)->description);

    const bool isOpen = pet.IsSecondTraitOpened();
    // With a secondTraitOpenLevel of 10, a locked trait reads "Unlocked at level 10" and is grey
    // with its lock shown; an open one shows SecondTraitName.
    secondTraitOpenInfoText->SetText(isOpen ? SecondTraitName
                                            : Format("Unlocked at level {0}", pet.secondTraitOpenLevel));
    if (!isOpen) secondTraitOpenInfoText->color = kWhite;
    secondTraitLockImage->Object().SetActive(!isOpen);
    secondTraitGrayScale->grayscale = isOpen ? 0.0f : 1.0f;
}

void PetUpgradeUI::ShowPrices(const Pet& pet) {
    refundAmountText->SetText(ToText(pet.TotalConsumedHearth()));
    upgradeCostText->SetText(ToText(pet.UpgradeCost()));
    // At level 0 the refund button is disabled and grey.
    SetAvailable(*refundButton, refundButtonGrayScales, pet.PetLevel() > 0);
    SetAvailable(*upgradeButton, upgradeButtonGrayScales, pet.CanGetUpgrade());
}

Routine PetUpgradeUI::WatchWaitingHearts() {
    while (true) {
        UpdateCollectButton();
        // The total can reach the limit between events, so the button may take up to 1.5 seconds
        // to appear.
        co_await Seconds(kCollectCheckInterval);
    }
}

} // namespace Korvale::Game
