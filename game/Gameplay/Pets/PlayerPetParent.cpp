/*
 * Keeps a copy of the deployed pet beside the character, and handles a pet that is found during
 * the run. Deploy events replace or remove the copy before the run. A found pet is first set
 * waiting on the track, and it joins the character on PetPassedEvent if no other pet is following.
 * The templates stay untouched by the switching off of components, which is done to the copies.
 */
#include "game/Gameplay/Pets/PlayerPetParent.h"

#include "game/Events/BossEvents.h"
#include "game/Gameplay/Pets/NavmeshController.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Pets/RunnerPetCollect.h"
#include "game/UI/Pets/PetTagUI.h"
#include "platform/Input/DragMover.h"
#include "platform/Input/DropArea.h"
#include "platform/Input/FingerSelectable.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/Outline.h"

namespace Korvale::Game {
namespace {

constexpr float kPickUpDepth = 10.0f;

template <class... Components>
void Disable(const SceneObject& object) {
    (object.Get<Components>().SetEnabled(false), ...);
}

} // namespace

void PlayerPetParent::InstantiatePet(Pet& pet, bool isInRunner) {
    // Does not remove an earlier copy: `current` is simply overwritten, so OnDeploy() dismisses
    // the old one first.
    SceneObject& copy = Instantiate(pet.Object(), &Object());
    current = copy.Get<Pet>();
    DisableUnusedComponents(*current);
    copy.SetLocalScale(current->scaleAmount).SetLocalPosition({}).SetLocalRotation({});
    current->SetShooterStats(*shootingPos, isInRunner);
}

void PlayerPetParent::RearmPet() {
    if (current) current->SetShooterStats(*shootingPos, false);
}

void PlayerPetParent::DisableUnusedComponents(Pet& pet) {
    Disable<NavmeshController, NavigationAgent, FingerSelectable, DragMover, Droppable, Collider, Outline>(
        pet.Object());
    if (const auto* tag = pet.Object().FindInChildren<PetTagUI>()) tag->Object().SetActive(false);
}

void PlayerPetParent::OnEnabled() {
    _subscriptions.Add(this, &PlayerPetParent::OnDeploy);
    _subscriptions.Add<UnDeployEvent>(this, &PlayerPetParent::DismissPet);
    _subscriptions.Add<BossCinematicStartedEvent>(this, &PlayerPetParent::DismissPet);
    _subscriptions.Add<PetPassedEvent>(this, &PlayerPetParent::OnPetPassed);
    _subscriptions.Add<PetManagerInitializationCompletedEvent>(this, &PlayerPetParent::TakeDeployedPet);
    isCollectedNew = false;
    // A scene may have no manager yet, which counts here as no pet chosen.
    const PetManager* pets = PetManager::TryInstance();
    isFirstPet = !pets || !pets->chosenPet;
}

void PlayerPetParent::TakeDeployedPet() {
    if (const Ref<Pet> deployed = PetManager::Instance().chosenPet) InstantiatePet(*deployed, false);
}

void PlayerPetParent::OnDeploy(Sender, const DeployPetEvent& event) {
    if (event.isInRunner) return OnPetFound(*event.pet, event.spawnPos);
    // Deploying the pet that already follows keeps its copy instead of building it again.
    if (current && current->IsSameAs(*event.pet)) return;
    DismissPet();
    InstantiatePet(*event.pet, false);
}

void PlayerPetParent::OnPetFound(Pet& pet, Vector3 position) {
    isCollectedNew = true;
    isFirstPet = !PetManager::Instance().IsAnyPetCollected();
    // This is the template and not the waiting copy, which RunnerPetCollect destroys as soon as it
    // has announced the pass.
    collected = pet;

    // Faces back along the track, toward the approaching character.
    SceneObject& waiting = Instantiate(pet.Object(), position, LookRotation(-kForward));
    waiting.Add<RunnerPetCollect>().radius = kPickUpDepth;
    DisableUnusedComponents(waiting.Get<Pet>());
    // Comes after the ownership question above, so that this pet cannot count as one already
    // owned.
    if (isFirstPet) pet.Acquire();
}

void PlayerPetParent::OnPetPassed() {
    // A pet that already follows keeps its place, and the found one then stays only in
    // `collected`.
    if (!current && collected) InstantiatePet(*collected, true);
}

void PlayerPetParent::DismissPet() {
    if (current) Destroy(current->Object());
    // The null tells RearmPet(), OnDeploy() and OnPetPassed() that the place is free.
    current = nullptr;
}

} // namespace Korvale::Game
