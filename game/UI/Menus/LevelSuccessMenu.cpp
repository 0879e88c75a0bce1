/*
 * Opens the won level's screen with the multiplier offer in front, and leads to the next level
 * from whichever button is clicked, unless a load is already running.
 */
#include "game/UI/Menus/LevelSuccessMenu.h"

#include "game/Core/Levels.h"
#include "game/UI/RewardedUI.h"

namespace Korvale::Game::inline UI {

void LevelSuccessMenu::OnToNextLevelButtonClicked() {
    if (!ActiveLoader().IsLoading()) ActiveLoader().LoadNextLevel();
}

void LevelSuccessMenu::OnOpen() {
    for (const Ref<Button>& button : toNextLevelButtons)
        button->onClick.Add(this, &LevelSuccessMenu::OnToNextLevelButtonClicked);
    Object().Get<RewardedUI>().HandleRewardedUI();
    multiplierMenu->SetActive(true);
    // The list must hold at least one button, because `at(0)` throws on an empty one.
    toNextLevelButtons.at(0)->Object().SetActive(false);
}

void LevelSuccessMenu::OnClose() {
    for (const Ref<Button>& button : toNextLevelButtons)
        button->onClick.Remove(this, &LevelSuccessMenu::OnToNextLevelButtonClicked);
}

} // namespace Korvale::Game::inline UI
