#pragma once

#include "tests/soak/Soak.h"

/// Stages of a player's progress, as the store holds them.
namespace Testing::Saves {

/// Before level 8: three pets and an egg, some tickets, gifts to claim, money to spend and offers due.
Store MidGame();
/// Past the list of levels, with three bosses beaten and every kind of key that the game ever writes.
Store LateGame();
/// With nothing left to gain that adds to a scene: every pet, the best bottle, the longest row of chests.
Store Veteran();

} // namespace Testing::Saves
