/*
 * Builds one button for each wand, puts the level bar at the newest opened one and redraws the
 * buttons whenever a wand is picked. The buttons stay stored in catalogue order although their
 * order on screen is reversed, so a position in the vector is also the wand's index in the
 * manager.
 */
#include "game/UI/WandListUI/WandMenuUI.h"

#include <algorithm>
#include <cstddef>

#include "game/Events/WandEvents.h"
#include "game/Gameplay/Wand/WandManager.h"

namespace Korvale::Game {

void WandMenuUI::CreateWandHierarchy(int amount) {
    WandManager& wands = WandManager::Instance();
    // SetLevelBarPosition later reads the index that is worked out here.
    wands.CalculateLastOpenedIndex();
    for (int i = 0; i < amount; ++i) {
        auto& entry = Instantiate(wandItemButton, content.Get()).Get<WandItemButton>();
        entry.SetProperty(wands.GetWandAt(i), wands.StatusOfWandAtIndex(i));
        _wandItemButtons.emplace_back(entry);
    }
}

void WandMenuUI::ReverseChildren() {
    // Each entry in turn moves to the front, so 0, 1, 2 ends up as 2, 1, 0.
    for (const Ref<WandItemButton>& entry : _wandItemButtons) entry->Object().SetSiblingIndex(0);
}

void WandMenuUI::SetLevelBarPosition() {
    const WandManager& wands = WandManager::Instance();
    // With five buttons, an index of 0 becomes 1 and an index of 7 becomes 4.
    const int index =
        std::min(std::max(wands.lastOpenedWandIndex, 1), static_cast<int>(_wandItemButtons.size()) - 1);
    levelBar->SetParent(_wandItemButtons.at(static_cast<std::size_t>(index))->levelParent.Get());
    levelBar->SetSiblingIndex(0);
    levelBar->SetLocalPosition({}).Get<WandLevelBar>().SetLevel(wands.GetWandAt(index).openAtLevel);
}

void WandMenuUI::UpdateVisualWithEvent() {
    for (int i = 0; const Ref<WandItemButton>& entry : _wandItemButtons)
        entry->UpdateVisualWithNewStatus(WandManager::Instance().StatusOfWandAtIndex(i++));
}

void WandMenuUI::OnCreated() {
    CreateWandHierarchy(WandManager::Instance().GetWandAmount());
    ReverseChildren();
    SetLevelBarPosition();
}

void WandMenuUI::OnEnabled() {
    _subscriptions.Add<PickWandEvent>(this, &WandMenuUI::UpdateVisualWithEvent);
}

} // namespace Korvale::Game
