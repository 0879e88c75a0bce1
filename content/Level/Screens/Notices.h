#pragma once

#include <string>

#include "content/Level/LevelParts.h"
#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// What appears above any screen: the offline strip, the rate-us window and the spent ticket.
void AddNotices(LevelParts& level);

/// Stands in for a level whose file is wrong: it says what is wrong, and leads on to the next level.
void AddBrokenLevelScreen(SceneObject& root, std::string problem);

} // namespace Content
