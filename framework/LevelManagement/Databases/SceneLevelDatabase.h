#pragma once

#include "framework/LevelManagement/Databases/LevelDatabase.h"
#include "framework/LevelManagement/Levels/SceneLevel.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases {

/// The list of level scenes.
class SceneLevelDatabase final : public LevelDatabase<SceneLevelDatabase, SceneLevel> {};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases
