#pragma once

#include "content/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Fills a column of sections with a line for each parameter of data/tables/DevMode.json.
void AddDevModeOptions(SceneObject& sections);

} // namespace Content
