/*
 * Builds the character as one object that carries the colliders, the runner and the shooter, with
 * the hands and the hero of the boss cinematic as children. AddCharacter makes the projectile
 * container and the player first, because the helpers read both from LevelParts. The wands and the
 * cameras must already be there, since the shooter takes its first wand and its view from them.
 * What is built here is then passed on through LevelParts, where AddFlow finds the runner on the
 * player.
 */
#include "content/Level/Character.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "content/Level/Tables.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Boss/BossFightController.h"
#include "game/Gameplay/Boss/BossManager.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "game/Gameplay/Managers/CustomHapticController.h"
#include "game/Gameplay/Player/HandAnimation.h"
#include "game/Gameplay/Player/HandShooter.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Player/ShooterStatsRemoteController.h"
#include "game/Gameplay/Player/TransformHorizontalTilter.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/Haptics.h"
#include "platform/Core/Math.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Content {
namespace {

constexpr float kForwardSpeed = 8.0f;
constexpr float kBodyRadius = 0.5f;
constexpr float kBodyHeight = 3.6f;
constexpr float kFeetRadius = 0.25f;

// Relative to the character's origin. The wand's tip sends off the hand's projectile, and the shooter's own
// flies just beside it, so that the two make one twin stream down the character's lane.
const Vector3 kRightHand{0.7f, -1.25f, 0.5f};
const Vector3 kLeftHand{-1.2f, -1.25f, 0.5f};
const Vector3 kOwnMuzzle{-0.08f, -0.41f, 2.1f};
/// Along a wand, from where it is held to the middle of its head.
constexpr float kWandReach = 1.6f;
/// Where the hero's wand is when it has been thrust forward.
const Vector3 kSpellOrigin{0.9f, 2.8f, 2.0f};

// Nests the hand in layers so that two motions can add up: the tilter turns Sway, and the animator
// works on Rig below it. If both sat on one object, each would overwrite the other's rotation. The
// model must have a child named Grip.
SceneObject& AddHand(LevelParts& level, std::string name, std::string_view model, Vector3 position) {
    SceneObject& hand = level.player->AddChild(std::move(name), position);

    SceneObject& sway = hand.AddChild("Sway");
    auto& tilter = sway.Add<TransformHorizontalTilter>();
    tilter.maxTilt = 9.0f;
    tilter.angularLerpSpeed = 8.0f;

    SceneObject& rig = sway.AddChild("Rig");
    SceneObject& mesh = AddModel(rig, model).SetName("Model");
    rig.Add<Animator>("run/Hand");
    rig.Add<HandAnimation>();

    auto& shooter = hand.Add<HandShooter>();
    SceneObject& grip = mesh.Child("Grip");
    shooter.wandParent = grip;
    // The muzzle hangs from the hand itself and not from Sway or Rig, so neither the tilt nor the
    // animation moves the point where projectiles start. Its offset is worked out once, from the
    // way the grip points while the hand is being built.
    shooter.shootingPos = hand.AddChild("Muzzle", grip.Up() * kWandReach);
    shooter.bulletContainer = level.projectiles;
    return hand;
}

void AddRunner(SceneObject& player) {
    auto& runner = player.Add<PlayerRunController>();
    // Off from the start, so that the character does not run before the level is played. AddFlow
    // hands this runner to the play state.
    runner.SetEnabled(false);
    runner.moveForwardSpeed = kForwardSpeed;
    runner.pushBackHaptic = player.Add<CustomHapticController>();
    runner.pushBackHaptic->presetType = HapticPreset::HeavyImpact;
    runner.onPushBack.Add(Playing("Bump"));
}

// Needs the player, the projectile container, the wands and the cameras in LevelParts. It sets
// level.shooter for the builders that come later.
void AddShooter(LevelParts& level) {
    SceneObject& player = *level.player;
    auto& shooter = player.Add<PlayerShooter>();
    shooter.playerData = &Tables::Shooter();
    // The first entry of the wand table is therefore the wand that the character starts with.
    shooter.currentWand = level.wands->GetWandAt(0);
    shooter.shooter = player;
    shooter.bulletSpawnPos = player.AddChild("Muzzle", kOwnMuzzle);
    shooter.bulletContainer = level.projectiles;
    shooter.followCamera = level.cameras->CameraAt(CameraChange::runnerCameraIndex);
    // The hands are not placed evenly about the character: their middle is at (0.7 - 1.2) / 2 =
    // -0.25. The sign is turned, which gives 0.25.
    shooter.cameraOffsetX = -(kRightHand.x + kLeftHand.x) * 0.5f;
    player.Add<ShooterStatsRemoteController>();
    level.shooter = shooter;

    AddHand(level, "RightHand", "hero/RightHand", kRightHand);
    // The left hand is built complete but inactive, and the shooter holds it as its second hand.
    shooter.secondHand = AddHand(level, "LeftHand", "hero/LeftHand", kLeftHand).SetActive(false);
}

/// Stands upright on the road once the character has taken its cinematic turn.
void AddHero(SceneObject& player) {
    // Undoes the cinematic turn in advance. Once the player has that rotation, the two cancel out
    // and the hero stands straight. The offset is turned the same way, so that it then points
    // straight down by the player's height and puts the hero's feet on the road.
    const Quaternion upright = glm::inverse(Euler(BossManager::kCinematicAngles));
    SceneObject& hero = player.AddChild("Hero", upright * (kUp * -Player::kHeight)).SetLocalRotation(upright);

    auto& fight = hero.Add<BossFightController>();
    fight.figure = AddModel(hero, "hero/Hero").SetName("Model").SetActive(false);
    fight.figure->Add<BlobShadow>(1.1f);
    fight.wandParent = fight.figure->Child("Body/WandArm/Grip");
    // The charge hangs from the grip and so moves with the wand arm, while the spell starts from a
    // fixed place beside the hero.
    auto& charge = AddIdleEffect(*fight.wandParent, "boss/Charge", kUp * kWandReach);
    auto& spell = AddIdleEffect(hero, "boss/Spell", kSpellOrigin);

    auto& animator = hero.Add<Animator>("boss/Hero");
    animator.StateEntered("Cast").Add(Playing("Cast"));
    // The charge begins with the Cast state, but the spell waits for the Release event inside the
    // clip, so that it leaves with the thrust of the wand.
    animator.StateEntered("Cast").Add(charge, &ParticleSystem::Play);
    animator.ClipEvent("Release").Add(spell, &ParticleSystem::Play);
    animator.ClipEvent("Win").Add(fight, &BossFightController::Win);
}

} // namespace

void AddCharacter(LevelParts& level) {
    level.projectiles = level.root.AddChild("Projectiles");
    SceneObject& player =
        level.root.AddChild("Player", kUp * Player::kHeight).SetTag(Tags::kPlayer).SetLayer(Layers::kPlayer);
    level.player = player;
    player.Add<Player>();
    player.Add<PlayerCheats>();
    player.Add<CapsuleCollider>(kBodyRadius, kBodyHeight).SetTrigger(true);
    player.Add<RigidBody>().SetKinematic(true);
    // The player's origin is kHeight above the road, so this puts the centre of the sphere 0.25
    // above it, which is its radius: the sphere just touches the road. It has its own tag, so that
    // treadmills can tell the feet from the body.
    SceneObject& feet = player.AddChild("Feet", kUp * (kFeetRadius - Player::kHeight));
    feet.SetTag(Tags::kTreadmillCollider)
        .SetLayer(Layers::kPlayer)
        .Add<SphereCollider>(kFeetRadius)
        .SetTrigger(true);

    AddRunner(player);
    AddShooter(level);
    AddHero(player);
    // The boss view is left out because AddEnding lets it follow the hero's place instead.
    for (const int view :
         {CameraChange::startCameraIndex, CameraChange::runnerCameraIndex, CameraChange::endingCameraIndex}) {
        level.cameras->CameraAt(view).follow = player;
    }
}

} // namespace Content
