/*
 * Turns a ProjectileLook from the tables into templates for the projectile and its muzzle flash.
 * Read fills the look, and WandTemplate passes it on to both template functions. Each projectile
 * is thinned out once, while it is built, by the number already in its container.
 */
#include "content/Level/Projectiles.h"

#include <cstddef>

#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

constexpr float kRadius = 0.25f;
constexpr float kShrinkDuration = 0.08f;

/// From this many projectiles in the air to that many, new ones grow smaller and dimmer, so that heavy fire
/// does not hide the road.
constexpr Vector2 kCrowd{20.0f, 150.0f};
constexpr float kCrowdedScale = 0.45f;
constexpr float kCrowdedTrailOpacity = 0.12f;

// With 85 in the air the crowding is (85 - 20) / 130 = 0.5, so the model is drawn at 0.725 of its
// size and the trail's opacity is 0.56. Only the looks change: the collider keeps its radius, and
// a projectile whose model is hidden still hits.
void ThinOutInCrowd(const SceneObject& projectile, SceneObject& model, ParticleSystem& trail) {
    const SceneObject* container = projectile.Parent();
    // The count includes this projectile if it is already in the container. Without a parent it is
    // 0, which means full size.
    const std::size_t inTheAir = container ? container->Children().size() : 0;
    const float crowding = InverseLerp(kCrowd.x, kCrowd.y, static_cast<float>(inTheAir));
    model.SetLocalScale(Lerp(1.0f, kCrowdedScale, crowding));
    trail.tint.a = Lerp(1.0f, kCrowdedTrailOpacity, crowding);
    // In a full crowd nobody misses every other one, and the frame stays within its triangles.
    if (crowding >= 1.0f && inTheAir % 2 == 1) model.SetActive(false);
}

} // namespace

void ProjectileLook::Read(const DataNode& node) {
    constexpr float kFastest = 500.0f;
    // A misspelt field is refused here instead of being passed over in silence.
    node.AllowOnly({"model", "speed", "color", "trail", "flash", "hit", "sound"});
    model = node["model"].As<std::string>();
    // Without a speed in the file, the look keeps the one it had.
    if (const auto field = node.Find("speed")) speed = field->InRange(1.0f, kFastest);
    node.Read("color", color);
    node.Read("trail", trail);
    node.Read("flash", flash);
    node.Read("hit", hit);
    node.Read("sound", sound);
}

Template ProjectileTemplate(const ProjectileLook& look) {
    return {"Projectile",
            [look, hitEffect = SoundEffect(look.hit, "Hit", look.color)](SceneObject& projectile) {
                projectile.SetLayer(Layers::kProjectile);
                projectile.Add<SphereCollider>(kRadius).SetTrigger(true);
                projectile.Add<RigidBody>().useGravity = false;
                SceneObject& model = AddModel(projectile, look.model);
                auto& trail = projectile.Add<ParticleSystem>(look.trail);
                trail.tint = look.color;
                // This must come after the tint is set, because the colour would otherwise
                // overwrite the dimmed opacity.
                ThinOutInCrowd(projectile, model, trail);

                auto& bullet = projectile.Add<Bullet>();
                bullet.speed = look.speed;
                bullet.collisionPartijleObj = hitEffect;
                bullet.onStopped.Add(trail, &ParticleSystem::Stop);
                // A stopped projectile shrinks away in 0.08 seconds instead of vanishing at once.
                // The reference is to the scene object, not to a local copy, so it still holds
                // after the template has been built.
                bullet.onStopped.Add(model, [&model] { Tweens::Scale(model, 0.0f, kShrinkDuration); });
            }};
}

Template MuzzleFlashTemplate(const ProjectileLook& look) {
    return SoundEffect(look.flash, look.sound, look.color);
}

} // namespace Content
