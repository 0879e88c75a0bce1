#pragma once

#include "content/Prelude.h"
#include "platform/Data/DataNode.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Registers a scene for each file in data/levels, named after the file. Throws `DataError` when a table
/// that all levels need is wrong.
void RegisterLevelScenes();

/// The scene that all levels share, around the track of one level file.
void BuildLevelScene(SceneObject& root, const DataNode& file);

} // namespace Content
