#pragma once

namespace Korvale::Game {

class PlayerShooter;

/// What a stat gate hands to the character that runs through it.
class IBuffGiver {
public:
    virtual ~IBuffGiver() = default;
    virtual void Give(PlayerShooter& playerShooter, float addition) = 0;
};

} // namespace Korvale::Game
