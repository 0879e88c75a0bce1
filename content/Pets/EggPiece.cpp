/*
 * Builds an egg on the track that cracks as it is shot and leaves its pet in the nest. BuildEgg
 * ties the obstacle's events to the shells, the sounds and the effects. The nest must have its pet
 * and both shells before it is asked which egg is shown.
 */
#include "content/Level/Effects.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Gameplay/Pets/EggParent.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "platform/Animation/Animator.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"

namespace Content {
namespace {

/// The shares of health below which the shell shows its first and its second crack.
constexpr float kFirstCrack = 0.75f;
constexpr float kSecondCrack = 0.4f;
/// The pet that comes out stands where the egg stood, and must show above the rim.
constexpr float kNestHeight = 0.35f;

Egg& AddShell(SceneObject& look, Obstacle& obstacle, std::string_view model) {
    SceneObject& shell = AddModel(look, model);
    shell.Add<Animator>("pets/Egg");
    // Wired for both shells, whichever is shown. The comparisons are strict: a share of 0.75 shows
    // no crack, 0.5 the first, 0.3 both.
    obstacle.onDamage.Add(shell, [&shell](float share) {
        shell.Child("FirstCrack").SetActive(share < kFirstCrack);
        shell.Child("SecondCrack").SetActive(share < kSecondCrack);
    });
    return shell.Add<Egg>();
}

Pet& PetOf(const SceneObject& piece, const DataNode& field) {
    Pet* pet = piece.FindInParents<TrackContext>()->pets->FindPet(field.As<std::string>());
    // This call must not return, as the pet is read on the next line.
    if (!pet) field.FailUnknown("pet");
    if (pet->petType == PetType::LEGENDARY) field.Fail("a legendary pet comes only from a boss");
    return *pet;
}

} // namespace

void BuildEgg(SceneObject& piece, const DataNode& data) {
    Pet& pet = PetOf(piece, data["pet"]);
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.6f, 4.0f, 2.4f});
    // The piece has to outlast the egg's death, for the pet to stand in the nest. Only the look is
    // hidden then.
    obstacle.SetDestroyOnDieFalse();
    AddModel(piece, "pets/eggs/Nest").Add<BlobShadow>(1.6f);
    SceneObject& look = piece.AddChild("Look", kUp * kNestHeight);

    auto& nest = piece.Add<EggParent>();
    nest.pet = pet;
    nest.basic = AddShell(look, obstacle, "pets/eggs/Basic");
    nest.realistic = AddShell(look, obstacle, "pets/eggs/Realistic");
    nest.particleSystem = piece.AddChild("Hearts", kUp).Add<ParticleSystem>("pets/EggHearts");

    // Asked once, while building, so the listeners stay with the egg that is shown now.
    obstacle.onDamage.Add(nest.ShownEgg(), &Egg::OnDamage);
    obstacle.onDamage.Add(Playing("EggCrack"));
    obstacle.onDestroy.Add(nest.ShownEgg(), &Egg::OnDie);
    obstacle.onDestroy.Add(Hide(look));
    obstacle.onDestroy.Add(
        Flourish(piece, "Hatch", EffectTemplate("pets/Shell", pet.eggMaterial.GetColor("_BaseColor"))));
    obstacle.onMaxCollideAchieved.Add(Shrink(piece));
    FlinchOnHit(obstacle, look);
}

} // namespace Content
