#pragma once

#include "framework/LevelManagement/Databases/LevelDatabase.h"
#include "framework/LevelManagement/Levels/TemplateLevel.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases {

/// The list of level templates.
class TemplateLevelDatabase final : public LevelDatabase<TemplateLevelDatabase, TemplateLevel> {};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases
