/*
 * Chooses one of two egg models by the pet's egg type, hides the other and gives the shown one the
 * pet's egg material. `HandleEgg` does all of this.
 */
#include "game/Gameplay/Pets/EggParent.h"

#include <stdexcept>

#include "game/Events/PetEvents.h"

namespace Korvale::Game {
namespace {

std::vector<Ref<MeshRenderer>> RenderersOf(const Egg& egg) {
    // Inactive renderers are included because one of the two models is normally switched off when
    // the lists are rebuilt.
    const auto renderers = egg.Object().FindAllInChildren<MeshRenderer>(Inactive::Include);
    return {renderers.begin(), renderers.end()};
}

} // namespace

Egg& EggParent::ShownEgg() const {
    switch (pet->eggType) {
        case EggType::BASIC: return *basic;
        case EggType::REALISTIC: return *realistic;
    }
    throw std::out_of_range("Unknown egg type");
}

void EggParent::HandleEgg() {
    realisticMeshRenderers = RenderersOf(*realistic);
    basicMeshRenderers = RenderersOf(*basic);

    Egg& shown = ShownEgg();
    const bool isBasic = &shown == basic.Get();
    basic->Object().SetActive(isBasic);
    realistic->Object().SetActive(!isBasic);
    // Only the shown egg receives the pet, which it hands on when it dies.
    shown.pet = pet;
    ChangeMat(isBasic ? basicMeshRenderers : realisticMeshRenderers);
}

void EggParent::ChangeMat(const std::vector<Ref<MeshRenderer>>& renderers) {
    if (!pet) return;
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->material = pet->eggMaterial;
}

void EggParent::OnEnabled() {
    _subscriptions.Add<PetPassedEvent>(this, &EggParent::StopParticles);
}

void EggParent::StopParticles() {
    if (particleSystem) particleSystem->Stop();
}

} // namespace Korvale::Game
