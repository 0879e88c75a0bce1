/*
 * Builds the pet room: a floor to walk on, the pet manager with its catalogue of pets, the garden
 * to look at and the areas on which a dragged pet can be dropped. The floor and the manager hang
 * on the room itself, the rest on a stage that starts inactive. Order counts in `AddPetRoom`,
 * because the manager puts its spots on the stage and the drop areas need the manager. A pet
 * dropped on the dais is deployed, and one dropped elsewhere over the meadow is undeployed.
 * `AddPetHolder` stands apart and gives the player a place for a running pet.
 */
#include "content/Pets/PetRoom.h"

#include "content/Kit/Style.h"
#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "content/Pets/PetTemplate.h"
#include "game/Gameplay/Pets/HeartManager.h"
#include "game/Gameplay/Pets/NavigationBaker.h"
#include "game/Gameplay/Pets/PetAreaParticleSpawner.h"
#include "game/Gameplay/Pets/PetManager.h"
#include "game/Gameplay/Pets/PlayerPetParent.h"
#include "game/Gameplay/Player/Player.h"
#include "platform/Data/Assets.h"
#include "platform/Input/DropArea.h"
#include "platform/Input/FingerPicker.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/Atmosphere.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/Outline.h"

namespace Content {
namespace {

/// Beyond the fog of every view of the track. The views look toward -z, so that pets face them at rest.
const Vector3 kRoomOrigin{0.0f, 0.0f, -300.0f};

// In the room's space, as in the model pets/garden/Garden.
const Bounds kLawn{{-3.1f, -0.5f, -8.0f}, {3.1f, 0.0f, 1.9f}};
// The lawn's top is at height 0, where this box and the next begin, so both stand on it as blocks
// one unit tall. They reach past its sides at -3.1 and 3.1.
const Bounds kPond{{1.5f, 0.0f, -8.0f}, {3.7f, 1.0f, -4.9f}};
const Bounds kToadstools{{-3.7f, 0.0f, -3.4f}, {-2.9f, 1.0f, -2.2f}};
// Reaches z 5.2 although the lawn ends at 1.9, because a carried pet has to get to the dais at
// 4.3.
const Bounds kCarryLimits{{-3.2f, 0.0f, -7.0f}, {3.2f, 2.0f, 5.2f}};
const Vector3 kDais{0.0f, 0.0f, 4.3f};
constexpr float kDaisHeight = 0.36f;
/// A little wider than the dais.
constexpr float kSummonRadius = 1.7f;

/// Relative to the character: on the road ahead of the left hand, clear of the wand and of the lane.
const Vector3 kRunPlace{-1.6f, -Player::kHeight, 3.7f};
// Relative to the holder at `kRunPlace`, not to the character, since the muzzle is the holder's
// child.
const Vector3 kRunMuzzle{0.3f, 0.7f, 0.5f};

// Takes bounds in the parent's space and splits them into a position and a size. `kLawn` becomes a
// child at (0, -0.25, -3.05) with a collider of (6.2, 0.5, 9.9).
Collider& AddBox(SceneObject& parent, std::string name, const Bounds& box) {
    return parent.AddChild(std::move(name), box.Center())
        .SetLayer(Layers::kPetRoom)
        .Add<BoxCollider>(box.Size());
}

// Hung on the room and not on the stage, so that switching the stage off leaves the navigation
// surface active.
void AddFloor(SceneObject& room) {
    SceneObject& floor = room.AddChild("Floor");
    floor.Add<NavigationSurface>();
    floor.Add<NavigationBaker>();
    AddBox(floor, "Lawn", kLawn);
    AddBox(floor, "Pond", kPond);
    AddBox(floor, "Toadstools", kToadstools);
}

void AddGarden(SceneObject& stage) {
    stage.Add<Atmosphere>(Assets::Load<Ambience>("tables/GardenAmbience"));
    AddModel(stage, "pets/garden/Garden");
    stage.AddChild("Air").Add<ParticleSystem>("pets/GardenAir");
    stage.AddChild("DaisGlow", kDais + kUp * kDaisHeight).Add<ParticleSystem>("pets/DaisGlow");
}

void AddDropAreas(SceneObject& stage, PetManager& pets) {
    // The picker considers a single layer, so whatever a finger must meet here, the pets and both
    // drop areas, has to be put on `Layers::kPetRoom`.
    stage.Add<FingerPicker>().layers = LayerMask::Of({Layers::kPetRoom});

    SceneObject& summon = stage.AddChild("SummonArea", kDais).SetLayer(Layers::kPetRoom);
    summon.Add<SphereCollider>(kSummonRadius).SetTrigger(true);
    auto& onSummoned = summon.Add<DropArea>().onDropped;
    onSummoned.Add(pets, [&pets](SceneObject& pet, const PointerInput&) { pets.HandleDeploy(pet); });
    onSummoned.Add(AddIdleEffect(summon, "pets/Summon", kUp * kDaisHeight), &ParticleSystem::Play);
    onSummoned.Add(Playing("PowerUp"));

    // Below the ground, so that the summon area lies above it everywhere.
    const Bounds underground{kCarryLimits.min - Vector3(1, 2, 1), kCarryLimits.max + Vector3(1, -3, 1)};
    // The box runs from x -4.2 to 4.2, y -2 to -1 and z -8 to 6.2. It is one unit wider than the
    // carry limits on all four sides, so a pet held at the very limit is still over it.
    SceneObject& meadow = AddBox(stage, "RoomArea", underground).SetTrigger(true).Object();
    auto& leaves = meadow.Add<PetAreaParticleSpawner>();
    leaves.leafParticle = SoundEffect("pets/Leaves", "Leaves");
    meadow.Add<DropArea>().onDropped.Add(pets, [&pets, &leaves](SceneObject& pet, const PointerInput&) {
        // Read before `HandleUndeploy`, which may move the pet. Leaves burst where it was dropped,
        // and a second time where it ended up if that is another place.
        const Vector3 dropped = pet.Position();
        pets.HandleUndeploy(pet);
        leaves.Spawn(dropped);
        if (pet.Position() != dropped) leaves.Spawn(pet.Position());
    });
}

/// The manager's object carries the dais, because its outline is what marks the summon area.
PetManager& AddManager(SceneObject& room, SceneObject& stage,
                       const std::shared_ptr<Ref<SceneObject>>& roomControls) {
    SceneObject& object = room.AddChild("PetManager", kDais);
    object.Add<HeartManager>();
    AddModel(object, "pets/garden/Dais");
    auto& outline = object.Add<Outline>();
    outline.color = Kit::kGold;
    outline.width = 0.1f;
    outline.SetEnabled(false);

    auto& pets = object.Add<PetManager>();
    // These spots belong to the stage, although the manager itself does not, so whatever is
    // parented to them sleeps and wakes with the stage. The first lies on top of the dais, at (0,
    // 0.36, 4.3) in the room.
    pets.spawnPos = stage.AddChild("SummonSpot", kDais + kUp * kDaisHeight);
    pets.jumpPos = stage.AddChild("Entry");
    pets.petsParent = stage.AddChild("Wanderers");

    // Inactive, so that the pets built under it serve as models for the manager and do not act as
    // live pets.
    SceneObject& catalogue = room.AddChild("Catalogue").SetActive(false);
    // The carry limits are moved from the room's space to the world's: z -7 to 5.2 becomes -307 to
    // -294.8.
    const Bounds limits{kRoomOrigin + kCarryLimits.min, kRoomOrigin + kCarryLimits.max};
    for (const Tables::PetEntry& entry : Tables::Pets().pets) {
        // The slot in `roomControls` is passed on as a shared pointer, because `AddPetScreens`
        // fills it later, once the controls exist.
        pets.pets.emplace_back(catalogue.AddChild(PetTemplate(entry, limits, roomControls)).Get<Pet>());
    }
    return pets;
}

void Aim(VirtualCamera& view, Vector3 position, Vector3 angles, float fieldOfView) {
    view.Object().SetPosition(kRoomOrigin + position).SetEulerAngles(angles);
    view.fieldOfView = fieldOfView;
}

} // namespace

void AddPetRoom(LevelParts& level) {
    SceneObject& room = level.root.AddChild("PetRoom", kRoomOrigin);
    AddFloor(room);
    level.petRoom = room.AddChild("Stage").SetActive(false);
    level.pets = AddManager(room, *level.petRoom, level.petRoomControls);
    AddGarden(*level.petRoom);
    AddDropAreas(*level.petRoom, *level.pets);

    // Looking 38 degrees down from height 11, the middle of this view meets the ground about 14
    // units ahead, near z -0.7 on the lawn. The zoomed view below meets it near z 5, at the dais.
    Aim(level.cameras->CameraAt(CameraChange::petGeneralViewCameraIndex), {0, 11, 13.4f}, {38, 180, 0}, 50);
    Aim(level.cameras->CameraAt(CameraChange::petZoomInfoViewCameraIndex), {0, 3.6f, 13.6f}, {22.7f, 180, 0},
        40);
}

void AddPetHolder(LevelParts& level) {
    SceneObject& place = level.player->AddChild("PetHolder", kRunPlace);
    place.Add<PlayerPetParent>().shootingPos = place.AddChild("Muzzle", kRunMuzzle);
}

} // namespace Content
