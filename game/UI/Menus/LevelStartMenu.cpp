/*
 * Compares the level number at each enabling: with the default, 3 hides the bar and 4 shows it.
 */
#include "game/UI/Menus/LevelStartMenu.h"

#include "game/Core/Levels.h"

namespace Korvale::Game::inline UI {

void LevelStartMenu::OnEnabled() {
    navBar->SetActive(LevelNumber() >= showNavBarLv);
}

} // namespace Korvale::Game::inline UI
