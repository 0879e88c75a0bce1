#pragma once

#include "content/Prelude.h"
#include "game/Obtacles/Obstacle.h"
#include "platform/Scene/SceneObject.h"

namespace Content {

/// What a wall, or the cover of a gate, is made of.
enum class Barrier { Bricks, Planks, Branches, Vines, Ice, Chains, Mirror };

/// Adds the look of a barrier to an obstacle's object, wired to fall apart with it, and returns that look.
SceneObject& AddBarrier(Obstacle& obstacle, Barrier barrier, float width);

} // namespace Content
