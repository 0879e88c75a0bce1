/*
 * Fills the pet room from the catalogue: `Init` copies the owned templates, restores the stored
 * deployment, settles the hatch queue and then announces that it is done. Eggs are tracked on the
 * templates, while the heart totals come from the copies in `_petsWithID`. The deployed pet is
 * held both as `chosenPet` and as a stored id, and the two must change together. Deploying locks a
 * pet on the summon spot, and releasing it puts it back in the room and frees it.
 */
#include "game/Gameplay/Pets/PetManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "framework/EventBus/EventBus.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/NavmeshController.h"
#include "platform/Core/Random.h"
#include "platform/Input/DragMover.h"
#include "platform/Navigation/NavigationSurface.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kWarpReach = 2.0f;
constexpr float kUpgradePunch = 0.18f;
constexpr float kUpgradePunchDuration = 0.3f;

RandomGenerator placementRandom;

template <class T>
const T& PickOne(const std::vector<T>& choices, RandomGenerator& random) {
    // The list must not be empty. The upper bound is exclusive, so the last index is size - 1.
    return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

} // namespace

void PetManager::Init() {
    for (const Ref<Pet>& pet : pets) {
        if (Pet* copy = CreateIfOpenedPet(*pet)) _petsWithID.try_emplace(copy->uniqueID, copy);
    }
    // A sole owned pet is deployed by itself while no choice is stored. `UnDeploy` deletes the
    // choice, so the next `Init` deploys such a pet again.
    if (_petsWithID.size() == 1 && !_chosenPetUniqueID.HasValue()) {
        _chosenPetUniqueID.SetValue(_petsWithID.begin()->first);
    }
    // A stored id that matches no owned copy leaves the summon spot empty.
    if (const auto chosen = _petsWithID.find(_chosenPetUniqueID.Value()); chosen != _petsWithID.end()) {
        chosenPet = chosen->second;
        auto& wanderer = chosenPet->Object().Get<NavmeshController>();
        wanderer.SetLocked();
        wanderer.SetChosen();
        AdjustPetTransform(chosenPet->Object(), spawnPos->Position(), *spawnPos);
        chosenPet->ApplySkills();
    }
    UpdateHatchQueue();
    EventBus<PetManagerInitializationCompletedEvent>::Emit(this, {});
}

Pet* PetManager::FindPet(std::string_view uniqueID) const {
    const auto found = std::ranges::find_if(pets, [&](const auto& pet) { return pet->uniqueID == uniqueID; });
    return found == pets.end() ? nullptr : found->Get();
}

Pet* PetManager::ChooseRandomPetWithType(PetType dropType) const {
    std::vector<Ref<Pet>> choices = pets;
    std::erase_if(choices, [dropType](const Ref<Pet>& pet) { return pet->petType != dropType; });
    return choices.empty() ? nullptr : PickOne(choices, Random()).Get();
}

void PetManager::SetPetAcquired(int index) {
    // A negative index becomes a huge unsigned one, so `at` throws for it as it does for one past
    // the end.
    pets.at(static_cast<std::size_t>(index))->Acquire();
}

Pet* PetManager::CreateIfOpenedPet(Pet& pet) {
    if (!pet.IsAcquired()) return nullptr;
    // It wakes before it joins the room, which sleeps while it is not shown.
    Pet& copy = Instantiate(pet.Object(), jumpPos->Position()).Get<Pet>();
    PutInRoom(copy);
    return &copy;
}

void PetManager::GiveEgg(Pet& takenPetFromBoss) {
    // The payment comes before the mark, or the first egg of a pet would already be paid for as a
    // duplicate.
    takenPetFromBoss.GiveAccordingHeartWhenPetIsAlreadyTakenFromBoss();
    takenPetFromBoss.SetIsTakenFromBoss(true);
}

// An egg waits here while its pet is taken from the boss but not yet owned. One that has started
// hatching takes precedence: if the first egg waits and the second has started, the second is
// chosen. Otherwise the first in catalogue order starts now.
void PetManager::UpdateHatchQueue() {
    _hatchQueue.clear();
    for (const Ref<Pet>& pet : pets) {
        if (pet->IsAcquired() || !pet->IsTakenFromBoss()) continue;
        _hatchQueue.push_back(pet);
        if (pet->IsHatchingStarted()) {
            hatchingPet = pet;
            return;
        }
    }
    if (_hatchQueue.empty() || hatchingPet) return;
    hatchingPet = _hatchQueue.front();
    hatchingPet->SetHatchStartedTime(WallClock::UtcNow());
}

void PetManager::SpawnPet(Pet& pet) {
    // The order matters: `CreateIfOpenedPet` refuses a pet that is not owned, and the queue starts
    // no new egg while `hatchingPet` is set.
    pet.Acquire();
    CreateIfOpenedPet(pet);
    hatchingPet = nullptr;
    UpdateHatchQueue();
}

int PetManager::GetTotalCollectedHeart() const {
    return SumOverPets(&Pet::ProducedHeartAmount);
}

int PetManager::GetTotalProducingPerHour() const {
    return SumOverPets(&Pet::HeartGenerationPerHour);
}

void PetManager::CollectAllPetMaterials() {
    // The hearts are added before the times are reset, since the total is worked out from those
    // times.
    HeartManager::Instance().AddHearts(GetTotalCollectedHeart());
    ChangeAllPetsCollectTime();
}

void PetManager::ChangeAllPetsCollectTime() {
    for (const auto& [id, pet] : _petsWithID) {
        // A pet with nothing to give keeps its start time. At 0.001 hearts a second it has made
        // only 0.1 after 100 seconds, and a reset would lose that.
        if (pet->ProducedHeartAmount() > 0) pet->Collect();
    }
}

void PetManager::UpgradeLevel() {
    if (!chosenPet) return;
    chosenPet->TryUpgradePet();
    // The running punch ends first, so that two never scale the pet at once.
    _chosenPunchScale.Kill(true);
    _chosenPunchScale =
        Tweens::PunchScale(chosenPet->Object(), Vector3(kUpgradePunch), kUpgradePunchDuration, 1);
    EventBus<PetUpgradedEvent>::Emit(this, {chosenPet});
    EventBus<HeartMetaChangedEvent>::Emit(this, {true});
}

void PetManager::RefundPetLevel() {
    if (!chosenPet) return;
    // The refund is worked out from the level, so it must come before the reset. Level 3 gives 3 *
    // 4 / 2 * 100 = 600, which is the 100, 200 and 300 that were paid.
    HeartManager::Instance().AddHearts(chosenPet->TotalConsumedHearth());
    chosenPet->RefundPetLevels();
}

void PetManager::HandleDeploy(SceneObject& dropped) {
    Pet& pet = dropped.Get<Pet>();
    DeployNewPet(pet);
    EventBus<DeployPetEvent>::Emit(this, {pet, false, Object().Position()});
    pet.ApplySkills();
}

void PetManager::HandleUndeploy(SceneObject& dropped) {
    if (chosenPet && chosenPet->IsSameAs(dropped.Get<Pet>())) UnDeploy();
}

void PetManager::DeployNewPet(Pet& pet) {
    _chosenPetUniqueID.SetValue(pet.uniqueID);
    // The deployed pet dropped on its own spot is still locked, so it only loses the dragging that
    // its selection allowed and snaps back into place.
    if (chosenPet && chosenPet->IsSameAs(pet)) {
        chosenPet->Object().Get<DragMover>().SetEnabled(false);
    } else {
        // The old pet is released while `chosenPet` still points to it.
        if (chosenPet) ReleaseChosenPet();
        chosenPet = pet;
        pet.Object().Get<NavmeshController>().SetLocked();
    }
    AdjustPetTransform(chosenPet->Object(), spawnPos->Position(), *spawnPos);
}

void PetManager::UnDeploy() {
    if (!chosenPet) return;
    ReleaseChosenPet();
    _chosenPetUniqueID.Delete();
    chosenPet = nullptr;
    EventBus<UnDeployEvent>::Emit(this, {});
}

void PetManager::AdjustPetTransform(SceneObject& petTransform, Vector3 position, SceneObject& petParent,
                                    NavigationAgent* petAgent) {
    petTransform.SetPosition(position).SetParent(&petParent);
    // Without an agent the pet stays at `position`. With one, it also stays there if the mesh is
    // empty or has no point near the drawn corner.
    if (!petAgent) return;
    const std::vector<Vector3> corners = Navigation::Vertices();
    if (corners.empty()) return;
    if (const auto spot = Navigation::NearestPoint(PickOne(corners, placementRandom), kWarpReach)) {
        petAgent->Warp(*spot);
    }
}

void PetManager::PutInRoom(Pet& pet) {
    AdjustPetTransform(pet.Object(), jumpPos->Position(), *petsParent, pet.Object().Find<NavigationAgent>());
}

void PetManager::ReleaseChosenPet() {
    _chosenPunchScale.Kill(true);
    // The pet is moved before it is freed, because `SetFree` draws its first destination around
    // the place where it stands.
    PutInRoom(*chosenPet);
    chosenPet->Object().Get<NavmeshController>().SetFree();
}

int PetManager::SumOverPets(int (Pet::*amount)() const) const {
    // The total is kept in 64 bits, so many pets cannot overflow it before it is brought back to
    // an int.
    std::int64_t sum = 0;
    for (const auto& [id, pet] : _petsWithID) sum += ((*pet).*amount)();
    return Saturate(sum);
}

} // namespace Korvale::Game
