/*
 * Gives game code short calls to the active level loader and progression manager, which are
 * reached through the service locator, and converts between virtual indices from 0 and level
 * numbers from 1.
 */
#include "game/Core/Levels.h"

#include <cstdint>
#include <optional>

#include "framework/GameParameters/GameParameterEvents.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "platform/Core/Math.h"

namespace Korvale::Game {

ILevelLoader& ActiveLoader() {
    return LevelServiceLocator::Instance().ActiveLoader();
}

int VirtualLevelIndex() {
    return ActiveLoader().VirtualCurrentLevelIndex();
}

int LevelNumber() {
    return Saturate(std::int64_t{VirtualLevelIndex()} + 1);
}

void CompleteLevel(bool isSuccess) {
    LevelServiceLocator::Instance().ActiveProgressionManager().HandleLevelComplete(isSuccess);
}

int AskLevelThreshold(Sender sender, std::string_view parameter) {
    const std::optional<int> level = GameParamRequestEvent::AskInt(sender, parameter);
    // Level 5 has index 4. Widening first keeps the subtraction from overflowing.
    return level ? Saturate(std::int64_t{*level} - 1) : 1;
}

} // namespace Korvale::Game
