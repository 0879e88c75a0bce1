#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// The place beside the character where the run's pet goes, and the record of a pet found on the way.
class PlayerPetParent final : public Component {
public:
    /// The copy that follows the character.
    Ref<Pet> current;
    /// The template of the pet that was found in this run.
    Ref<Pet> collected;
    Ref<SceneObject> shootingPos;
    bool isCollectedNew = false;
    /// The found pet counts as the player's first, and so was given without an offer: no pet is deployed and
    /// none was owned when the level began. One that was hatched or given during the level does not count.
    bool isFirstPet = false;

    void InstantiatePet(Pet& pet, bool isInRunner);
    /// For when the following pet's level has changed before the run.
    void RearmPet();
    /// Switches off what a copy needs only in the pet room.
    static void DisableUnusedComponents(Pet& pet);

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void TakeDeployedPet();
    void OnDeploy(Sender sender, const DeployPetEvent& event);
    void OnPetFound(Pet& pet, Vector3 position);
    void OnPetPassed();
    void DismissPet();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
