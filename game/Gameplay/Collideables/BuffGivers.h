#pragma once

#include "game/Gameplay/Collideables/IBuffGiver.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Adds the whole part of a gate's value to the damage.
class DamageGiver final : public Component, public IBuffGiver {
public:
    void Give(PlayerShooter& playerShooter, float addition) override;
};

/// Adds a gate's value to the fire distance.
class DistanceGiver final : public Component, public IBuffGiver {
public:
    void Give(PlayerShooter& playerShooter, float addition) override;
};

/// Adds a gate's value to the fire rate.
class FirerateGiver final : public Component, public IBuffGiver {
public:
    void Give(PlayerShooter& playerShooter, float addition) override;
};

/// Adds a gate's value to the level's money.
class MoneyGiver final : public Component, public IBuffGiver {
public:
    void Give(PlayerShooter& playerShooter, float addition) override;
};

/// Only logs a gate's value, for trying out a gate.
class TestGiver final : public Component, public IBuffGiver {
public:
    void Give(PlayerShooter& playerShooter, float addition) override;
};

} // namespace Korvale::Game
