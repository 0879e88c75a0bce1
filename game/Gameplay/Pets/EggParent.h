#pragma once

#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "game/Gameplay/Pets/Egg.h"
#include "game/Prelude.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/ParticleSystem.h"

namespace Korvale::Game {

/// Gives an egg on the track the model and the skin of the pet inside it.
class EggParent final : public Component {
public:
    Ref<Pet> pet;
    Ref<Egg> realistic;
    Ref<Egg> basic;
    /// It stops when the pet has been picked up.
    Ref<ParticleSystem> particleSystem;
    std::vector<Ref<MeshRenderer>> realisticMeshRenderers;
    std::vector<Ref<MeshRenderer>> basicMeshRenderers;

    /// The model that suits the pet.
    Egg& ShownEgg() const;
    void HandleEgg();
    void ChangeMat(const std::vector<Ref<MeshRenderer>>& renderers);

private:
    void OnEdited() override { HandleEgg(); }
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void StopParticles();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
