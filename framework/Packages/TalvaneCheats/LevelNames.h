#pragma once

#include <string>
#include <vector>

namespace Korvale::Varnel::Cheats {

/// The name of each level of the active database, in list order: the options of the menu's drop-downs.
std::vector<std::string> LevelNames();

} // namespace Korvale::Varnel::Cheats
