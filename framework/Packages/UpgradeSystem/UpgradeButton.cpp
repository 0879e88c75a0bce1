/*
 * Draws one upgrade onto whichever widgets are assigned. The manager calls SetButtonVisual for the
 * name and icon, and UpdateButtonVisual when it redraws. The latter picks between two looks: a
 * stage for sale, with level, price and perhaps an advert offer, or the fully upgraded look, which
 * hides these. The small helpers skip empty references.
 */
#include "framework/Packages/UpgradeSystem/UpgradeButton.h"

#include "platform/Text/Format.h"

namespace Korvale::Varnel::UpgradeSystem::UI {
namespace {

void SetShown(const Ref<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void SetShown(const Ref<TextLabel>& label, bool isShown) {
    if (label) label->Object().SetActive(isShown);
}

void Write(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

void UpgradeButton::SetButtonVisual(const std::string& upgradeName, const Sprite& icon) {
    Write(upgradeNameLabel, upgradeName);
    if (upgradeIconImage) upgradeIconImage->sprite = icon;
}

void UpgradeButton::UpdateButtonVisual(const std::string& upgradeName, int timesOfUpgrade, int numberOfStages,
                                       float price, bool canBeAfforded,
                                       const std::string& increaseAmountDescription,
                                       const std::vector<float>& values, bool nonMaxable) {
    Write(levelLabel, Format(levelFormat, timesOfUpgrade));
    // The starting stage counts, so with 4 stages the button is maxed once timesOfUpgrade is 3. A
    // nonMaxable upgrade stays on sale.
    if (timesOfUpgrade < numberOfStages - 1 || nonMaxable) {
        ShowLevelFill(timesOfUpgrade, numberOfStages);
        SetShown(descriptionLabel, true);
        Write(descriptionLabel, Format(descriptionFormat, increaseAmountDescription, upgradeName));
        ShowPrice(price);
        ShowAffordable(canBeAfforded);
    } else {
        ShowMaxed();
    }
    // The values are read only when there is a label to fill; an empty list then makes at throw.
    if (valueText) valueText->SetText(Format(valueFormat, values.at(0)));
}

void UpgradeButton::ShowLevelFill(int timesOfUpgrade, int numberOfStages) {
    if (!levelBarParent) return;
    levelBarParent->SetActive(true);
    const auto share = [&](int stage) {
        // With 4 stages and timesOfUpgrade at 1 the bars fill to 0.25 and 0.5. Clamping keeps a
        // nonMaxable upgrade's bars at 1, and the lower bound of 1 avoids dividing by zero.
        return Clamp01(static_cast<float>(stage) / static_cast<float>(std::max(numberOfStages, 1)));
    };
    if (curentLevelFillImage) curentLevelFillImage->fillAmount = share(timesOfUpgrade);
    if (nextLevelFill) nextLevelFill->fillAmount = share(timesOfUpgrade + 1);
}

void UpgradeButton::ShowPrice(float price) {
    if (!priceLabelsParent) return;
    priceLabelsParent->SetActive(true);
    for (const Ref<TextLabel>& label : priceLabels) Write(label, Format(priceFormat, price));
}

void UpgradeButton::ShowAffordable(bool canBeAfforded) {
    const bool offersAdvert = !canBeAfforded && enableRewardedOnInsufficientResource;
    ShowAdvertOffer(offersAdvert);
    // The button stays clickable while an advert is offered, since the manager answers an
    // unaffordable click with a rewarded advert.
    SetInteractable(canBeAfforded || offersAdvert, /*usesTint=*/true);
}

void UpgradeButton::ShowAdvertOffer(bool isOffered) {
    SetShown(adWatchButtonParent, isOffered);
    SetShown(resourceIconGO, !isOffered);
    for (const Ref<TextLabel>& label : priceLabels) SetShown(label, !isOffered);
}

void UpgradeButton::ShowMaxed() {
    // Without the tint, a finished upgrade does not look like one that is too expensive.
    SetInteractable(false, /*usesTint=*/false);
    // The last stage may have been won with an advert, whose offer would otherwise stay.
    SetShown(adWatchButtonParent, false);
    SetShown(descriptionLabel, false);
    SetShown(priceLabelsParent, false);
    SetShown(levelBarParent, false);
    Write(maxDescriptionLabel, maxDescription);
    SetShown(maxDescriptionLabel, true);
}

void UpgradeButton::SetInteractable(bool isInteractable, bool usesTint) {
    if (button) button->SetInteractable(isInteractable);
    if (disableDarkTint) disableDarkTint->Object().SetActive(usesTint && !isInteractable);
}

} // namespace Korvale::Varnel::UpgradeSystem::UI
