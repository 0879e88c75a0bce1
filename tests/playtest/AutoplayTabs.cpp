/*
 * Spends the time between runs on the bottom bar's pages. Each step of `VisitTabs` asks the game's
 * managers whether there is something to gain, and opens a tab only then. The taps go through
 * `OpenTab`, which waits for the slide, and `TapInList`, which scrolls, so an entry is looked for
 * only after its page has opened.
 */
#include "tests/playtest/AutoplayTabs.h"

#include <algorithm>
#include <vector>

#include "game/Core/Adverts.h"
#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "tests/playtest/AutoplayScreens.h"
#include "tests/playtest/Flow.h"

namespace Playtest {
namespace {

constexpr float kSlideTime = 0.5f;
/// Enough to get from one end of the longest list to the other.
constexpr int kDragsEachWay = 8;

void ClaimGifts(Driver& game) {
    if (!ChristmasEventManager::IsChristmasActiveOnRemoteConfig()) return;
    for (const EventGift* gift : ChristmasEventManager::Instance().eventGifts) {
        if (gift->giftState != GiftState::Opened) continue;
        // Only the first gift to claim opens the page; the next ones find the state already
        // changed.
        if (!IsInState("CustomEventState")) OpenTab(game, "EventsTab");
        TapInList(game, fmt::format("Gift{}", gift->id));
    }
}

void EquipBestWand(Driver& game, bool watchesAdverts) {
    const WandManager& wands = WandManager::Instance();
    // Runs from the top index down to just above the chosen one, so the first wand to be had is
    // the best. With 5 wands and index 2 chosen, it looks at 4, then 3.
    for (int index = wands.GetWandAmount() - 1; index > wands.ChosenIndex(); --index) {
        const WandStatus status = wands.StatusOfWandAtIndex(index);
        const bool canUnlock = status == WandStatus::OpenWithAd && watchesAdverts && HasRewardedAd();
        if (status != WandStatus::Opened && !canUnlock) continue;
        OpenTab(game, "WandsTab");
        TapInList(game, fmt::format("Wand{}", index));
        game.Wait(kSlideTime);
        // The condition also acts: each check answers at most one screen, and a check that
        // answered one counts as not done, so another frame passes before the next.
        game.Until([&] { return !AnswerScreens(game, watchesAdverts) && game.CanTap("HomeTab"); },
                   "the advert ending");
        return;
    }
}

/// A drag that misses the wandering pet is made up for before the next run.
void DeployBestPet(Driver& game) {
    const PetManager& pets = PetManager::Instance();
    const std::vector<Pet*> idle = pets.petsParent->FindAllInChildren<Pet>(Inactive::Include);
    if (idle.empty() || !pets.IsAnyPetCollected()) return;
    const Pet& best = *std::ranges::max(idle, {}, &Pet::PetDps);
    // A pet that is merely as strong is not worth a swap.
    if (pets.chosenPet && pets.chosenPet->PetDps() >= best.PetDps()) return;
    OpenTab(game, "PetsTab");
    if (game.CanTap(best.Object().Name())) game.Drag(best.Object().Name(), "SummonArea");
}

} // namespace

void VisitTabs(Driver& game, bool watchesAdverts) {
    if (!game.CanTap("HomeTab")) return;
    ClaimGifts(game);
    EquipBestWand(game, watchesAdverts);
    DeployBestPet(game);
    if (!IsInState("LevelStartState")) OpenTab(game, "HomeTab");
}

void OpenTab(Driver& game, std::string_view tab) {
    game.Tap(tab);
    game.Wait(kSlideTime);
}

void TapInList(Driver& game, std::string_view entry) {
    const Vector2 high{0.5f, 0.45f};
    const Vector2 low{0.5f, 0.75f};
    // The first 8 drags move the finger up the screen, toward the end of the list, and the next 8
    // move it back. If the entry is still nowhere in reach after 16, the tap below throws.
    for (int drag = 0; drag < 2 * kDragsEachWay && !game.CanTap(entry); ++drag) {
        const bool isDown = drag < kDragsEachWay;
        game.Drag(isDown ? low : high, isDown ? high : low, 1.0f);
    }
    game.Tap(entry);
}

} // namespace Playtest
