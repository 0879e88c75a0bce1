/*
 * Polls the PetManager once a second for the pet that is hatching and redraws the button from it,
 * hiding the button when there is none. A tap runs EquipPet, which spawns a ready pet and redraws
 * at once instead of waiting for the next second.
 */
#include "game/UI/Pets/EggHatchUI.h"

#include "game/Core/OwnSound.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"

namespace Korvale::Game {
namespace {

constexpr float kScaleDuration = 0.1f;

} // namespace

void EggHatchUI::EquipPet() {
    if (!_hatchingPet) return;
    if (!_hatchingPet->IsHatchSucceed()) return eggAnim->Restart();

    PetManager::Instance().SpawnPet(*_hatchingPet);
    PlayOwnSound(*this);
    // Comes before Refresh, which replaces _hatchingPet with the manager's current one, possibly
    // null.
    onHatched(*_hatchingPet);
    Refresh();
    // Once the routine stops here, the next OnEnabled starts it again.
    if (!_hatchingPet) StopAllRoutines();
}

void EggHatchUI::Show() {
    Tweens::Scale(Object(), kShownScale, kScaleDuration);
}

void EggHatchUI::Hide() {
    Tweens::Scale(Object(), 0.0f, kScaleDuration);
}

void EggHatchUI::ShowIfEggIsHatching() {
    _hatchingPet = PetManager::Instance().hatchingPet;
    if (_hatchingPet) Show();
}

void EggHatchUI::OnEnabled() {
    fillImage->fillAmount = 0.0f;
    StartRoutine(UpdateUIEachSecond());
    Object().Get<Button>().onClick.Add(this, &EggHatchUI::EquipPet);
}

void EggHatchUI::OnDisabled() {
    Object().Get<Button>().onClick.Remove(this, &EggHatchUI::EquipPet);
    StopAllRoutines();
}

Routine EggHatchUI::UpdateUIEachSecond() {
    while (true) {
        Refresh();
        co_await Seconds(1.0f);
    }
}

void EggHatchUI::Refresh() {
    ShowIfEggIsHatching();
    if (!_hatchingPet) return Hide();

    const Pet& pet = *_hatchingPet;
    const bool isReady = pet.IsHatchSucceed();
    timerText->SetText(isReady ? "Hatch It" : pet.RemainingHatchingTimeInHourMinuteSecondFormat());
    // With 30 passed of 120 the fill is 0.25; a ready egg skips the division.
    fillImage->fillAmount =
        isReady ? 1.0f : Clamp01(static_cast<float>(pet.PassedTime() / pet.TotalHatchingTime()));
    shineEffect->shines = isReady;
    eggImage->sprite = pet.eggPortrait;
}

} // namespace Korvale::Game
