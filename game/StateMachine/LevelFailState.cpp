/*
 * Ties the fail menu to the state, opening it on entry and closing it on exit.
 */
#include "game/StateMachine/LevelFailState.h"

#include "game/UI/Menus/LevelFailMenu.h"

namespace Korvale::Game {

void LevelFailState::OnEnter() {
    LevelFailMenu::Open();
}

void LevelFailState::OnExit() {
    LevelFailMenu::Close();
}

} // namespace Korvale::Game
