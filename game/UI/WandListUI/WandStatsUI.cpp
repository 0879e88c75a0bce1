/*
 * Shows the picked wand's numbers in a panel that starts at scale zero and is opened, closed or
 * bounced by PickWandEvent. ChangeWand refreshes the texts before it animates, and reports
 * onWandChanged last, when the panel already shows the new wand.
 */
#include "game/UI/WandListUI/WandStatsUI.h"

#include "platform/Text/Format.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kScaleTime = 0.2f;
constexpr float kBounceTime = 0.4f;
/// From the wand's own numbers to those that the player reads.
constexpr float kShownDistance = 4.0f;
constexpr float kShownFireRate = 20.0f;

} // namespace

void WandStatsUI::ChangeWand(Sender, const PickWandEvent& e) {
    _wand = e.wand;
    UpdateStats();
    // A new wand bounces an open panel and opens a closed one. Picking the equipped wand again
    // toggles the panel either way.
    if (e.isChanged && isOpened) {
        HandleOffOn();
    } else {
        isOpened = !isOpened;
        Handle();
    }
    if (e.isChanged) onWandChanged();
}

void WandStatsUI::Handle() {
    // Tweens still running on the panel are ended first, or they would go on changing the same
    // scale as the new one.
    Tweens::Kill(Object(), true);
    Tweens::Scale(Object(), isOpened ? 1.0f : 0.0f, kScaleTime).SetEase(Ease::InQuad);
}

void WandStatsUI::HandleOffOn() {
    Tweens::Kill(Object(), true);
    Tweens::PunchScale(Object(), Vector3(-1.0f), kBounceTime, 1).SetEase(Ease::Linear);
}

void WandStatsUI::UpdateStats() {
    wandNameText->SetText(_wand->wandName);
    // A distance of 2.5 is shown as 10, and a fire rate of 0.3 as 6.
    statsText->SetText(Format("Damage: {0}\nDistance: {1}\nFirerate: {2}", _wand->wandDamage,
                              RoundToInt(_wand->wandFireDistance * kShownDistance),
                              RoundToInt(_wand->wandFireRate * kShownFireRate)));
    wandImage->sprite = _wand->wandImage;
}

void WandStatsUI::OnEnabled() {
    _subscriptions.Add(this, &WandStatsUI::ChangeWand);
    Object().SetLocalScale(0.0f);
}

} // namespace Korvale::Game
