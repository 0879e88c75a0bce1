#pragma once

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

class PlayerShooter;

/// A pick-up that changes how the character shoots, and shrinks away once taken.
class ShotPickUp : public Component {
public:
    Event<> onTaken;

private:
    virtual void GiveTo(PlayerShooter& shooter) = 0;
    void OnTriggerEnter(Collider& other) override;
};

/// Switches on double shots for the rest of the run.
class DoubleShootGiver final : public ShotPickUp {
    void GiveTo(PlayerShooter& shooter) override;
};

/// Lends a second wand for the rest of the run.
class DualWandGiver final : public ShotPickUp {
    void GiveTo(PlayerShooter& shooter) override;
};

} // namespace Korvale::Game
