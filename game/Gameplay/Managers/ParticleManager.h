#pragma once

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Scene/Template.h"

namespace Korvale::Game {

/// Spawns effects, for the whole process.
class ParticleManager final : public GlobalSingleton<ParticleManager> {
public:
    /// The template must carry a particle system.
    void InstantiateParticle(const Template& particle, Vector3 pos);
    /// Does nothing for an empty template.
    void InstantiateParticleWithParent(const Template& particle, Vector3 pos, SceneObject& parent);
};

} // namespace Korvale::Game
