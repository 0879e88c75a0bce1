/*
 * Opens the success menu and switches off the listed objects; leaving closes the menu but does not
 * switch them back on.
 */
#include "game/StateMachine/LevelSuccessState.h"

#include "game/Core/ObjectLists.h"
#include "game/UI/Menus/LevelSuccessMenu.h"

namespace Korvale::Game {

void LevelSuccessState::OnEnter() {
    LevelSuccessMenu::Open();
    SetAllActive(objectsToDisable, false);
}

void LevelSuccessState::OnExit() {
    LevelSuccessMenu::Close();
}

} // namespace Korvale::Game
