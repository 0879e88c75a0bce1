#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/PrefsUtils/PrefsEntry.h"
#include "game/Gameplay/Pets/Pet.h"
#include "game/Prelude.h"
#include "platform/Navigation/NavigationAgent.h"
#include "platform/Scene/Singleton.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Game {

/// The catalogue of pets, the owned ones' copies in the pet room, the deployed one and the hatching eggs.
/// A pet won during a level joins the totals with the next level.
class PetManager final : public SceneSingleton<PetManager> {
public:
    static constexpr char ChosenPrefsKey[] = "CHOSEN_PET_UNIQUE_ID";

    /// The deployed pet's copy in the room.
    Ref<Pet> chosenPet;
    /// The template whose egg is hatching.
    Ref<Pet> hatchingPet;
    /// The templates: built by a `Template`, active, and below an inactive object.
    std::vector<Ref<Pet>> pets;
    /// The summon spot, where pets enter the room, and the parent of those that wander.
    Ref<SceneObject> spawnPos;
    Ref<SceneObject> jumpPos;
    Ref<SceneObject> petsParent;

    void Init();

    /// Whether a pet was owned when the level began, or one is deployed.
    bool IsAnyPetCollected() const { return !_petsWithID.empty() || chosenPet; }
    /// The template with that id, or null.
    Pet* FindPet(std::string_view uniqueID) const;
    /// Null when no template is of that type.
    Pet* ChooseRandomPetWithType(PetType dropType) const;
    void SetPetAcquired(int index);
    /// Puts a copy of an owned template into the room. Null for one that is not owned.
    Pet* CreateIfOpenedPet(Pet& pet);

    // Eggs

    void GiveEgg(Pet& takenPetFromBoss);
    void UpdateHatchQueue();
    /// Hatches the egg, and starts the next one.
    void SpawnPet(Pet& pet);

    // Hearts. Collecting and refunding tell nobody: the heart panel does, when its hearts have landed.

    /// The hearts that wait to be collected.
    int GetTotalCollectedHeart() const;
    int GetTotalProducingPerHour() const;
    void CollectAllPetMaterials();
    void ChangeAllPetsCollectTime();
    void UpgradeLevel();
    void RefundPetLevel();

    // Deployment

    /// For a pet that is dropped on the summon area, and one that is dropped in the room.
    void HandleDeploy(SceneObject& dropped);
    void HandleUndeploy(SceneObject& dropped);
    void DeployNewPet(Pet& pet);
    void UnDeploy();
    /// With an agent, the pet goes on to some corner of the navigation mesh.
    static void AdjustPetTransform(SceneObject& petTransform, Vector3 position, SceneObject& petParent,
                                   NavigationAgent* petAgent = nullptr);

private:
    void OnFirstFrame() override { Init(); }

    void PutInRoom(Pet& pet);
    void ReleaseChosenPet();
    int SumOverPets(int (Pet::*amount)() const) const;

    PrefsEntryString _chosenPetUniqueID{ChosenPrefsKey};
    std::map<std::string, Ref<Pet>> _petsWithID;
    std::vector<Ref<Pet>> _hatchQueue;
    Tween _chosenPunchScale;
};

} // namespace Korvale::Game
