/*
 * Turns an entry of the pet table into a template for pet objects. `PetTemplate` itself builds
 * just the bullet's template; the function it returns does the rest on the object it is given.
 * That function adds the pet's record, a skill for each trait, the shooter, the look, what the pet
 * needs to wander and be dragged in the room, and a tag above its head. The helpers pass nothing
 * to one another and share just the object and the entry. The record and the skills also point to
 * the same shooter table.
 */
#include "content/Pets/PetTemplate.h"

#include "content/Kit/IdleTween.h"
#include "content/Kit/Kit.h"
#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "content/Level/Tables.h"
#include "game/Gameplay/Pets/NavmeshController.h"
#include "game/Gameplay/Pets/PetDragController.h"
#include "game/Gameplay/Pets/PetShooter.h"
#include "game/Gameplay/Pets/PetSkill.h"
#include "game/UI/Pets/PetTagUI.h"
#include "platform/Input/DropArea.h"
#include "platform/Input/FingerSelectable.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/Outline.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/WorldPin.h"

namespace Content {
namespace {

using namespace Kit;
using namespace Korvale::Game;

constexpr float kSecondsPerHour = 3600.0f;
/// Models are drawn about one unit tall.
constexpr float kModelScale = 1.3f;
constexpr float kRunScale = 0.72f;
// Serves both the navigation agent and the blob shadow, so the pet keeps its distance by the size
// its shadow shows.
constexpr float kBodyRadius = 0.6f;
/// Generous, for a finger.
constexpr float kTouchRadius = 0.85f;
constexpr float kCarryHeight = 0.5f;
constexpr float kWanderAcross = 2.2f;
constexpr float kWanderAlong = 3.6f;
constexpr float kTagButtonGrowTime = 0.25f;
/// Below the counters at the top of the pets' screen, which a tag would pass under.
constexpr float kTagHeadroom = 160.0f;

void AddRecord(SceneObject& object, const Tables::PetEntry& entry) {
    auto& pet = object.Add<Pet>();
    pet.playerData = &Tables::Shooter();
    pet.uniqueID = entry.id;
    pet.petName = entry.name;
    pet.petType = entry.type;
    pet.portrait = Sprite("model:" + entry.model);
    pet.scaleAmount = kRunScale;
    // The table counts hearts per hour and the pet counts them per second: 90 an hour become
    // 0.025.
    pet.heartGenerationPerSeconds = entry.heartsPerHour / kSecondsPerHour;
    pet.damage = entry.damage.first;
    pet.damageAdditionEachLevel_ = entry.damage.step;
    pet.fireRate = entry.fireRate.first;
    pet.fireRateAdditionEachLevel_ = entry.fireRate.step;
    pet.distance = entry.range.first;
    pet.distanceAdditionEachLevel_ = entry.range.step;
    pet.secondTraitOpenLevel = entry.secondTraitAt;
    pet.eggType = entry.egg.type;
    pet.eggMaterial.SetColor("_BaseColor", entry.egg.color);
    pet.eggPortrait = Sprite("model:" + entry.egg.picture);
    pet.hatchingHours = entry.egg.hours;
}

// Works for any component with these four fields, so the three kinds of skill share one setup.
// `effectValue` is a factor or an addend depending on `isMultiplier`, so the two must be set from
// the same trait.
template <class Skill>
void AddSkill(SceneObject& object, const Tables::TraitEntry& trait) {
    auto& skill = object.Add<Skill>();
    skill.playerData = &Tables::Shooter();
    skill.isMultiplier = trait.isMultiplier;
    skill.effectValue = trait.value;
    skill.description = trait.Description();
}

void AddTrait(SceneObject& object, const Tables::TraitEntry& trait) {
    using enum Tables::TraitEntry::Stat;
    // There is no default case: a new stat needs its own line here, or its trait would add no
    // skill.
    switch (trait.stat) {
        case Damage: return AddSkill<DamageSkill>(object, trait);
        case Range: return AddSkill<DistanceSkill>(object, trait);
        case FireRate: return AddSkill<FireRateSkill>(object, trait);
    }
}

void AddLook(SceneObject& object, const Tables::PetEntry& entry) {
    // The scale goes on the child and not on the pet's object. Heights from the entry must
    // therefore be multiplied by `kModelScale` wherever they are used on the object itself, as for
    // the collider and the tag.
    AddModel(object, entry.model).SetName("Model").SetLocalScale(kModelScale);
    object.Add<BlobShadow>(kBodyRadius);
    object.Add<Animator>(entry.model);
    auto& outline = object.Add<Outline>();
    outline.color = kWhite;
    outline.SetEnabled(false);
}

void AddRoomLife(SceneObject& object, const Tables::PetEntry& entry, Bounds roomLimits) {
    auto& agent = object.Add<NavigationAgent>();
    agent.speed = entry.walkSpeed;
    agent.radius = kBodyRadius;
    auto& wanderer = object.Add<NavmeshController>();
    wanderer.wanderAreaX = kWanderAcross;
    wanderer.wanderAreaZ = kWanderAlong;
    wanderer.waitTimeBetween = {3.0f, 7.0f};

    // The room's `FingerPicker` looks at this layer alone, so without it the pet could not be
    // touched.
    object.SetLayer(Layers::kPetRoom);
    // A trigger, so that it is there for touches without blocking anything. It is centred halfway
    // up the drawn model: a height of 1 gives 1 * 1.3 / 2 = 0.65.
    object.Add<SphereCollider>(kTouchRadius)
        .SetTrigger(true)
        .SetCenter(kUp * (entry.height * kModelScale / 2));
    object.Add<FingerSelectable>().onSelected.Add(Playing("Chirp"));
    auto& mover = object.Add<DragMover>();
    mover.lift = kCarryHeight;
    // In world space, as `AddManager` has already added the room's origin.
    mover.limits = roomLimits;
    object.Add<Droppable>();
    object.Add<PetDragController>();
}

void AddTagButton(PetTagUI& tag, SceneObject& plate) {
    // The dock lies 30 to the right of the plate's edge and the slide starts 30 back to the left,
    // so the button begins at the edge itself. Bringing `movingChild` to the dock's centre would
    // move it out by 30.
    SceneObject& dock = AddElement(plate, "Dock", At({1, 0.5f}, {0, 0}, {30, 0}));
    tag.movingChild = AddElement(dock, "Slide", Center({0, 0}, {-30, 0}));
    // Sliding and growing have an object each, so the two movements do not write to the same
    // transform. This one starts at scale 0, which hides the button until the animation below has
    // grown it to 1.
    SceneObject& grower = AddElement(*tag.movingChild, "Grow").SetLocalScale(0.0f);
    tag.upgradeButtonOnPetTag =
        AddRoundButton(grower, "TagUpgrade", Center({50, 54}), Icons::kUpgrade, kOrange).button;
    tag.scaleUpAnimation = AddIdleTween(grower, [](SceneObject& self) {
        return Tweens::Scale(self, 1.0f, kTagButtonGrowTime).SetEase(Ease::OutBack);
    });
}

void AddNameTag(SceneObject& object, float height, const Ref<SceneObject>& roomControls) {
    SceneObject& pin = object.AddChild("Tag", kUp * height);
    // An anchor without size: the plate and the footprint are its children, so moving this one
    // element carries the whole tag. Its canvas lies one below the screens.
    SceneObject& anchor =
        AddElement(AddCanvas(pin, "TagCanvas", Order::kScreen - 1), "Anchor", Center({0, 0}));
    auto& pinning = pin.Add<WorldPin>();
    pinning.element = anchor.Get<RectTransform>();
    // The plate with the level's disc, which stands out to its left.
    pinning.footprint = AddElement(anchor, "Footprint", Center({98, 30}, {-1, 16})).Get<RectTransform>();
    pinning.headroom = kTagHeadroom;
    // Copies what the shared slot holds at this moment, which is empty for a pet built before the
    // room's controls.
    pinning.covers = roomControls;
    auto& tag = pin.Add<PetTagUI>();

    // The plate spans x -36 to 48, and the level's disc, 28 wide and centred on its left edge,
    // begins at -50. The footprint above matches this, being 98 wide around -1, so it has to
    // change along with these sizes.
    SceneObject& plate =
        AddPatch(anchor, "Plate", Center({84, 30}, {6, 16}), kNight.WithAlpha(0.8f), 10.0f).Object();
    tag.nameText = AddLabel(plate, "", Fill(14, 0, 4, 8), 16.0f);
    tag.levelSlider = AddProgress(plate, "Hearts", Fill(14, 20, 4, 0), kPink);

    Image& disc = AddPatch(plate, "Level", At({0, 0.5f}, {28, 28}), kBlue, kRound);
    disc.shape.borderWidth = kOutline;
    tag.levelText = AddLabel(disc.Object(), "", Fill(3), 16.0f);
    tag.levelUpImage = AddIcon(plate, Icons::kUpgrade, At({0, 1}, {22, 22}, {-10, 0}));
    Bob(tag.levelUpImage->Object(), 2.0f, 0.9f);
    AddTagButton(tag, plate);
}

} // namespace

Template PetTemplate(const Tables::PetEntry& entry, Bounds roomLimits,
                     std::shared_ptr<const Ref<SceneObject>> roomControls) {
    // `entry` is captured by reference and must outlive the template, so pass one from a loaded
    // table and not a temporary. The limits are copied, and the bullet's template is made once
    // here and reused for each pet built.
    return {entry.id, [&entry, roomLimits, roomControls = std::move(roomControls),
                       bullet = ProjectileTemplate(entry.projectile)](SceneObject& object) {
                AddRecord(object, entry);
                for (const Tables::TraitEntry& trait : entry.traits) AddTrait(object, trait);
                object.Add<PetShooter>().bullet = bullet;
                AddLook(object, entry);
                AddRoomLife(object, entry, roomLimits);
                // The shared pointer is followed when a pet is built and not when the template is
                // made, so the controls may be filled in between.
                AddNameTag(object, entry.height * kModelScale, *roomControls);
            }};
}

} // namespace Content
