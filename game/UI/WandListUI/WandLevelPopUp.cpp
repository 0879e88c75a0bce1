/*
 * Waits briefly after its creation, then opens the offer if a rewarded advert is there and the
 * wand isn't bought yet. Grant buys and equips the wand before it emits the pick, so listeners
 * that ask the manager find the new state.
 */
#include "game/UI/WandListUI/WandLevelPopUp.h"

#include "game/Core/Adverts.h"
#include "game/Core/Levels.h"
#include "game/Events/WandEvents.h"
#include "game/Gameplay/Wand/WandManager.h"

namespace Korvale::Game {
namespace {

constexpr float kShowDelay = 0.1f;

} // namespace

void WandLevelPopUp::ShowPopUp() {
    if (!HasRewardedAd() || _wand->IsWandBought()) return;
    // A wand that opens at level 5 is offered at levels 6 and 8, but not at 7.
    const int levelsSince = LevelNumber() - _wand->openAtLevel;
    if (levelsSince != 1 && levelsSince != 3) return;
    wandImage->sprite = _wand->wandImage;
    Open();
}

void WandLevelPopUp::OnCreated() {
    _wand = WandManager::Instance().FindLastOpenedWand();
    CallAfter(kShowDelay, [this] { ShowPopUp(); });
}

void WandLevelPopUp::Grant() {
    WandManager& wands = WandManager::Instance();
    wands.SetWandAsBought(_wand->wandIndex);
    wands.SetWandAsEquipped(_wand->wandIndex);
    EventBus<PickWandEvent>::Emit(this, {_wand, true});
}

} // namespace Korvale::Game
