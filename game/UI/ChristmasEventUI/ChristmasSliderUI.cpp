/*
 * Redraws the bar and both labels on the first frame and whenever the cookie amount changes, with
 * each value read afresh from ceManager.
 */
#include "game/UI/ChristmasEventUI/ChristmasSliderUI.h"

#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kFillTime = 0.2f;

} // namespace

void ChristmasSliderUI::UpdateSlider() {
    const int next = ceManager->BattlePassNextFramesCookieCost();
    const int last = ceManager->BattlePassLastAchievedFrameCookieCost();
    const int cookies = ceManager->CollectedCookieAmount();

    // With the last gift at 20 and the next at 50, 35 cookies fill half the bar. Equal costs count
    // as a finished pass, and testing for them first avoids a division by zero.
    const float fill =
        next == last ? 1.0f : Clamp01(static_cast<float>(cookies - last) / static_cast<float>(next - last));
    Tweens::Value(*slider, slider->Value(), fill, kFillTime,
                  [bar = slider](float value) { bar->SetValue(value); });
    battlePassLevelText->SetText("Lv " + ToText(ceManager->GetCurrentPassLevel()));
    amountSlashRemainingText->SetText(next == last ? "MAX" : Format("{0}/{1}", cookies, next));
}

void ChristmasSliderUI::OnEnabled() {
    ceManager->OnCookieAmountChanged.Add(this, &ChristmasSliderUI::UpdateSlider);
}

void ChristmasSliderUI::OnDisabled() {
    if (ceManager) ceManager->OnCookieAmountChanged.Remove(this, &ChristmasSliderUI::UpdateSlider);
}

} // namespace Korvale::Game
