/*
 * Ties the restart buttons to the level loader while the screen is open, and lets the `RewardedUI`
 * beside it run on each opening.
 */
#include "game/UI/Menus/LevelFailMenu.h"

#include "game/Core/Levels.h"
#include "game/UI/RewardedUI.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game::inline UI {

void LevelFailMenu::OnToRestartButtonClicked() {
    // A second tap during the reload would otherwise ask for another one.
    if (!ActiveLoader().IsLoading()) ActiveLoader().ReloadCurrentLevel();
}

void LevelFailMenu::OnOpen() {
    for (const Ref<Button>& button : allRestartButtons)
        button->onClick.Add(this, &LevelFailMenu::OnToRestartButtonClicked);
    Object().Get<RewardedUI>().HandleRewardedUI();
}

// Undoes what `OnOpen` added, so that a reopened screen does not handle one click twice.
void LevelFailMenu::OnClose() {
    for (const Ref<Button>& button : allRestartButtons)
        button->onClick.Remove(this, &LevelFailMenu::OnToRestartButtonClicked);
}

} // namespace Korvale::Game::inline UI
