/*
 * Looks up wands by index and works out how each stands with the player, from the stored choice,
 * the stored purchases and the level number. OnEdited writes the index that a wand's purchase flag
 * is stored under, and OnCreated fills in the flags and the choice that have no stored value yet.
 * Limited keeps lookups inside the list.
 */
#include "game/Gameplay/Wand/WandManager.h"

#include <algorithm>
#include <cstddef>

#include "game/Core/Levels.h"

namespace Korvale::Game {
namespace {

constexpr int kWandsOwnedAtFirst = 2;
/// How many wands after the last available one the player gets a glimpse of.
constexpr int kWandsSeenAhead = 5;

bool IsAvailable(const Wand& wand) {
    return wand.openAtLevel <= LevelNumber();
}

} // namespace

Wand& WandManager::GetWandAt(int index) const {
    return *wandsList.at(static_cast<std::size_t>(Limited(index))).wand;
}

int WandManager::ChosenIndex() const {
    return Limited(choosenWandIndex.Value());
}

std::string WandManager::GetCurrentWandName() const {
    return GetWandAt(ChosenIndex()).wandName;
}

WandStatus WandManager::StatusOfWandAtIndex(int i) const {
    const Wand& wand = GetWandAt(i);
    // The order decides: a chosen wand that is also bought counts as chosen, and a bought one as
    // opened whatever its level.
    if (i == ChosenIndex()) return WandStatus::Chosen;
    if (wand.IsWandBought()) return WandStatus::Opened;
    if (IsAvailable(wand)) return WandStatus::OpenWithAd;
    // With lastOpenedWandIndex 3, wand 8 is seen and wand 9 hidden.
    return wand.WandIndex() <= lastOpenedWandIndex + kWandsSeenAhead ? WandStatus::Seen : WandStatus::Hidden;
}

Wand& WandManager::FindLastOpenedWand() const {
    // The search runs from the end, and wand 0 is the answer even if its level is not reached.
    int index = GetWandAmount() - 1;
    while (index > 0 && !IsAvailable(GetWandAt(index))) --index;
    return GetWandAt(index);
}

void WandManager::CalculateLastOpenedIndex() {
    lastOpenedWandIndex = std::max(lastOpenedWandIndex, FindLastOpenedWand().WandIndex());
}

void WandManager::SetWandAsBought(int index) {
    // A purchase belongs to the index, so moving a wand in the list changes which wand is owned.
    GetWandAt(index).BoughtEntry().SetValue(true);
}

void WandManager::SetWandAsEquipped(int wandWandIndex) {
    choosenWandIndex.SetValue(wandWandIndex);
}

void WandManager::OnEdited() {
    int index = 0;
    for (WandWithHints& entry : wandsList) {
        if (entry.wand) {
            entry.wandIcon = entry.wand->wandImage;
            entry.wand->SetWandIndex(index);
        }
        ++index;
    }
}

void WandManager::OnCreated() {
    if (!choosenWandIndex.HasValue()) choosenWandIndex.SetValue(0);
    for (int i = 0; i < GetWandAmount(); ++i) {
        PrefsEntryBool isBought = GetWandAt(i).BoughtEntry();
        if (!isBought.HasValue()) isBought.SetValue(i < kWandsOwnedAtFirst);
    }
}

int WandManager::Limited(int index) const {
    return std::max(0, std::min(index, GetWandAmount() - 1));
}

} // namespace Korvale::Game
