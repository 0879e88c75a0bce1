#pragma once

#include "game/Prelude.h"

namespace Korvale::Game {

/// Something that a projectile or a blast can hit. Each target decides what the damage means.
class IHitable {
public:
    virtual ~IHitable() = default;

    virtual void OnHit(int damage) = 0;
};

} // namespace Korvale::Game
