#pragma once

#include "platform/Scene/SceneObject.h"

namespace Content {

/// The scene after the splash screen: it brings in what lasts for the whole run of the program, and asks
/// for the first level.
void BuildFirstGameScene(Platform::SceneObject& root);

/// The table of data/tables/GameParameters.json.
void AddGameParameterTable(Platform::SceneObject& root);

} // namespace Content
