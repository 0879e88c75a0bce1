#pragma once

#include "game/Prelude.h"
#include "platform/Core/Math.h"

namespace Korvale::Game {

/// Something that a portal can send on.
class ITeleportable {
public:
    virtual ~ITeleportable() = default;

    /// `targetLimits` are the lowest and highest x that the character may steer to afterwards.
    virtual void OnTeleport(Vector3 position, Vector2 targetLimits) = 0;
};

} // namespace Korvale::Game
