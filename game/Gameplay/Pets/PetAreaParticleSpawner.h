#pragma once

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Stirs up leaves in the pet room.
class PetAreaParticleSpawner final : public Component {
public:
    Template leafParticle;

    void Spawn(Vector3 position) { Instantiate(leafParticle, position); }
};

} // namespace Korvale::Game
