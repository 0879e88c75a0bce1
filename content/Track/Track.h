#pragma once

#include "content/Prelude.h"
#include "platform/Data/DataNode.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Fills `track`, which stands at the origin, with the pieces of a level file and the managers that serve
/// them, and returns the z of the finish line. The scene's wand catalogue must have been built already.
/// A wrong file throws `DataError`.
float BuildTrack(SceneObject& track, const DataNode& level);

} // namespace Content
