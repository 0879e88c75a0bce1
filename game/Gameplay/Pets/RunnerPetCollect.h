#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Makes a pet that came out of an egg wait on the track until the character comes near, in any lane.
class RunnerPetCollect final : public Component {
public:
    /// Along the track.
    float radius = 3.0f;

private:
    void OnPhysicsStep() override;

    void Leave();
};

} // namespace Korvale::Game
