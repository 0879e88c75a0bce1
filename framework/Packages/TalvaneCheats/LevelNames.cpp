/*
 * Reads the names from the database that is active at the time of the call; entry 0 is level index
 * 0, so an option's position matches its level index.
 */
#include "framework/Packages/TalvaneCheats/LevelNames.h"

#include "framework/LevelManagement/LevelServiceLocator.h"

namespace Korvale::Varnel::Cheats {

std::vector<std::string> LevelNames() {
    ILevelDatabase& levels = LevelServiceLocator::Instance().ActiveDatabase();
    std::vector<std::string> names;
    names.reserve(levels.LevelCount());
    for (int index = 0; index < levels.LevelCount(); ++index) names.push_back(levels[index].Name());
    return names;
}

} // namespace Korvale::Varnel::Cheats
