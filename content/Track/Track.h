#pragma once

#include "content/Prelude.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "platform/Data/DataNode.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// Fills `track`, which stands at the origin, with the pieces of a level file and the managers that serve
/// them, and returns the z of the finish line. A wrong file throws `DataError`.
float BuildTrack(SceneObject& track, const DataNode& level, WandManager& wands, PetManager& pets);

} // namespace Content
