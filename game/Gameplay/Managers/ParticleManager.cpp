/*
 * Creates an effect at a position and starts it, under this manager's object or a given parent.
 */
#include "game/Gameplay/Managers/ParticleManager.h"

#include "platform/Rendering/ParticleSystem.h"

namespace Korvale::Game {

void ParticleManager::InstantiateParticle(const Template& particle, Vector3 pos) {
    Instantiate(particle, pos, {}, &Object()).Get<ParticleSystem>().Play();
}

void ParticleManager::InstantiateParticleWithParent(const Template& particle, Vector3 pos,
                                                    SceneObject& parent) {
    if (!particle) return;
    // `Find` allows for an effect without a particle system, which is created but not played.
    if (auto* system = Instantiate(particle, pos, {}, &parent).Find<ParticleSystem>()) system->Play();
}

} // namespace Korvale::Game
