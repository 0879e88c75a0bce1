#pragma once

#include <string_view>

#include "framework/EventBus/EventChannel.h"
#include "framework/LevelManagement/Loaders/ILevelLoader.h"
#include "game/Prelude.h"

namespace Korvale::Game {

ILevelLoader& ActiveLoader();

/// How many levels were played before this one.
int VirtualLevelIndex();
/// The number that the player sees.
int LevelNumber();

/// Ends the running level and records it. A second call for the same level is ignored.
void CompleteLevel(bool isSuccess);

/// The first virtual index of something that a game parameter starts "at level N"; 1 without a whole N.
int AskLevelThreshold(Sender sender, std::string_view parameter);

} // namespace Korvale::Game
