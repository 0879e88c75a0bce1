/*
 * Builds the props along the road: rows of coins, a piggy that drops money, a keg that blows up, a
 * battery of rockets and a carousel of other pieces. The piggy, keg and battery share one pattern:
 * AddObstacle supplies health, collider and label, and the prop's own component is then hooked to
 * the obstacle's events for being hit, shot to pieces or rammed. Rockets are described as
 * templates, so that copies can be made from them. Numbers come from the level file through
 * range-checked readers.
 */
#include "content/Track/Props.h"

#include "content/Layers.h"
#include "content/Level/Treasure.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "game/Obtacles/Props/Firework.h"
#include "game/Obtacles/Props/FireworkSplitter.h"
#include "game/Obtacles/Props/FireworksBomb.h"
#include "game/Obtacles/Props/RotaterObject.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"

namespace Content {
namespace {

constexpr float kCoinHeight = 1.0f;
constexpr float kCoinSpacing = 2.5f;
constexpr int kLongestCoinRow = 40;
constexpr float kRocketSpeed = 40.0f;
constexpr float kTubeSpacing = 0.75f;
/// Takes the outer rockets to the outer lanes some 14 units on.
constexpr float kTubeSpread = 9.0f;
constexpr float kCarouselRadius = 2.9f;

/// Dropped coins land at the road's height, so this one hovers above its object.
void BuildDroppedCoin(SceneObject& coin) {
    // The coin's object stays at road height; just its model and collider are raised, and by the
    // same amount, so that the coin is picked up where it is seen.
    BuildCoin(coin, 0);
    coin.Child("Model").SetLocalPosition(kUp * kCoinHeight);
    coin.Get<Collider>().SetCenter(kUp * kCoinHeight);
}

// Common to both kinds of rocket. Gravity is off so that they fly level, and the collider is a
// trigger so that they report contacts without pushing things about.
void MakeMissile(SceneObject& missile) {
    missile.SetLayer(Layers::kProjectile).Add<SphereCollider>(0.3f).SetTrigger(true);
    missile.Add<RigidBody>().useGravity = false;
    AddAura(missile, "Fuse", {});
}

void BuildFirework(SceneObject& rocket) {
    MakeMissile(rocket);
    auto& firework = rocket.Add<Firework>();
    // The three looks are stacked on the same spot of one rocket, and the list gives Firework a
    // hold on each.
    for (const auto* model : {"track/Rocket", "track/RocketBlue", "track/RocketGold"}) {
        firework.fireworksUnderIt.emplace_back(AddModel(rocket, model));
    }
    firework.collisionPartijleObj = TrackEffect("Pop", kTrackGold);
}

void BuildGreatRocket(SceneObject& rocket) {
    MakeMissile(rocket);
    SceneObject& model =
        AddModel(rocket, "track/Rocket").SetLocalScale(1.6f).SetLocalEulerAngles(kUp * 180.0f);
    auto& bullet = rocket.Add<Bullet>();
    bullet.speed = kRocketSpeed;
    bullet.collisionPartijleObj = TrackEffect("Pop", kTrackGold);
    // Hides the model alone, not the rocket's object.
    bullet.onStopped.Add(Hide(model));
}

/// The blast, and the great rocket that it sends down the track.
void AddFireworks(FireworksBomb& bomb) {
    // Kept inactive until the bomb goes off: switching it on starts the blast and its sound
    // together. The great rocket is a child of it and so waits as well.
    SceneObject& fireworks = bomb.Object().AddChild("Fireworks", kUp * kShotHeight).SetActive(false);
    fireworks.Add<ParticleSystem>("track/Blast").destroyWhenDone = true;
    fireworks.Add<AudioSource>(Sound("Explosion")).playWhenEnabled = true;
    bomb.fireworks = fireworks;

    // From a template, because a portal sends on a copy.
    bomb.bullet = fireworks.AddChild(Template("GreatRocket", BuildGreatRocket)).Get<Bullet>();
}

} // namespace

// The dropper comes back with its plain settings, so that the caller can add scatter or a range of
// extra money.
MoneyDropper& AddMoneyDropper(SceneObject& object, int coinValue) {
    auto& dropper = object.Add<MoneyDropper>();
    dropper.dropObj = {"Coin", BuildDroppedCoin};
    dropper.startPos = object.AddChild("DropStart", kUp * kShotHeight);
    dropper.droppedMoneyAmount = coinValue;
    return dropper;
}

void BuildCoins(SceneObject& piece, const DataNode& data) {
    const int count = NumberOr(data, "count", 1, 1, kLongestCoinRow);
    const float x = piece.Position().x;
    // The field toX is a place on the road, not an offset, so the piece's own x is taken off. Left
    // out, it falls back to x, the drift is 0 and the row runs straight.
    const float drift = NumberOr(data, "toX", x, -kRoadHalfWidth, kRoadHalfWidth) - x;
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i);
        // Goes from 0 at the first coin to 1 at the last; the max avoids dividing by zero for a
        // single coin. With 5 coins from x -2 to 2 the drift is 4, so the third coin has a share
        // of 0.5 and stands at x 0, 5 units on.
        const float share = place / static_cast<float>(std::max(count - 1, 1));
        BuildCoin(piece.AddChild("Coin", {drift * share, kCoinHeight, kCoinSpacing * place}), MoneyOf(data));
    }
}

void BuildPiggy(SceneObject& piece, const DataNode& data) {
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.0f, 4.0f, 2.0f});
    SceneObject& model = AddModel(piece, "track/Piggy");
    model.Add<BlobShadow>(1.3f);

    MoneyDropper& dropper = AddMoneyDropper(piece, MoneyOf(data));
    dropper.isRandom = data.Get("scatter", false);
    // Whole-number division: a value of 25 gives 12, and a value of 1 gives 0.
    dropper.additionMoneyDropRange = dropper.droppedMoneyAmount / 2;
    // Hooked to damage and not to destruction, so the piggy pays out as it is hit.
    obstacle.onDamage.Add(dropper, &MoneyDropper::Drop);
    obstacle.onDamage.Add(Playing("Coin"));
    FlinchOnHit(obstacle, model);
    WhenGone(obstacle, Hide(model));
    WhenGone(obstacle, Flourish(piece, "Coins", TrackEffect("Shatter", kTrackGold)));
}

void BuildKeg(SceneObject& piece, const DataNode& data) {
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.0f, 4.0f, 2.0f});
    SceneObject& model = AddModel(piece, "track/Keg");
    model.Add<BlobShadow>(1.3f);
    AddAura(model, "Fuse", {0.25f, 2.05f, -0.8f});
    piece.Add<Animator>("track/Keg");
    piece.Add<AudioSource>(Sound("Firework"));

    auto& bomb = piece.Add<FireworksBomb>();
    // Worked out once from where the piece stands now, so the piece must be in its place before
    // this runs.
    bomb.center = piece.Position() + kUp * kShotHeight;
    bomb.radius = NumberOr(data, "radius", 9.0f, 0.0f, 50.0f);
    bomb.damage = NumberOr(data, "hits", 10, 0, 100);
    AddFireworks(bomb);

    obstacle.onDamage.Add(bomb, &FireworksBomb::PlayCustomAnim);
    // The blast comes from shooting the keg to pieces. Ramming it just shrinks it away, without an
    // explosion.
    obstacle.onDestroy.Add(bomb, &FireworksBomb::Explosion);
    obstacle.onMaxCollideAchieved.Add(Shrink(piece));
}

void BuildBattery(SceneObject& piece, const DataNode& data) {
    // Static, so that one template serves all batteries.
    static const Template firework("Firework", BuildFirework);
    piece.SetTag(Tags::kSplitter);
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.2f, 4.0f, 1.4f});
    SceneObject& model = AddModel(piece, "track/Battery");
    model.Add<BlobShadow>(1.4f);
    FlinchOnHit(obstacle, model);

    auto& battery = piece.Add<FireworkSplitter>();
    battery.fireworkTemplate = firework;
    battery.speedOfFireworks = kRocketSpeed;
    // The tubes stand at x -0.75, 0 and 0.75, turned to 171, 180 and 189 degrees. Over 14 units an
    // angle of 9 degrees carries a rocket some 2.2 sideways, which with the 0.75 comes to about
    // one lane's width of 3.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        SceneObject& tube = piece.AddChild("Tube", {side * kTubeSpacing, 1.75f, 0.0f});
        tube.SetLocalEulerAngles(kUp * (180.0f + side * kTubeSpread)).AddChild(firework);
        battery.fireworkParents.emplace_back(tube);
    }

    // It never breaks: each time its health runs out it fires and starts afresh, label and all.
    obstacle.SetDestroyOnDieFalse();
    // Also drops the action by which AddObstacle hides the health label. It must therefore come
    // after AddObstacle and before the battery's own actions are added.
    obstacle.onDestroy.Clear();
    obstacle.onDestroy.Add(battery, &FireworkSplitter::TriggerFireworks);
    obstacle.onDestroy.Add(
        obstacle, data.Get("tires", false) ? &Obstacle::DoubleHealthOnEachDie : &Obstacle::RegenHealth);
    // Makes sure that the battery can be hit again in its next round.
    obstacle.onDestroy.Add(SwitchCollider(piece.Get<Collider>(), true));
    obstacle.onDestroy.Add(Flourish(piece, "Firework", TrackEffect("Glint", kTrackGold)));
    // Ramming is the one way here to be rid of a battery for good, and this event still hides the
    // label as well.
    obstacle.onMaxCollideAchieved.Add(Shrink(piece));
}

void BuildCarousel(SceneObject& piece, const DataNode& data) {
    SceneObject& ring = piece.AddChild("Ring");
    auto& carousel = ring.Add<RotaterObject>();
    carousel.platform = AddModel(piece, "track/Carousel");
    carousel.radius = kCarouselRadius;
    // The ring with the riders and the platform model are separate objects, so they get the same
    // speed to turn as one. The sign of the speed sets the direction.
    carousel.rotationSpeed = carousel.platformRotationSpeed = NumberOr(data, "speed", 40.0f, -360.0f, 360.0f);
    for (const DataNode& rider : data["riders"].Items())
        AddCarriedPiece(ring.AddChild("Seat", kUp * 0.2f), rider);
}

} // namespace Content
