/*
 * Builds the living obstacles of the track: a book and a fairy that fly, a spider, a wizard and a
 * snare. Apart from the snare, which is a plain zone, they all rest on an obstacle with health,
 * whose events drive the reactions to hits and the end. The builders add the game component, hand
 * it the objects it works with and connect the events. The fliers share AddFlier, which puts the
 * weaving and the hits on an inner body, so that the outer objects stay free for other movement.
 */
#include "content/Layers.h"
#include "content/Track/Pieces.h"
#include "content/Track/Potions.h"
#include "content/Track/Props.h"
#include "content/Track/TrackKit.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Wand/Bullet.h"
#include "game/Obtacles/Props/BookObstacle.h"
#include "game/Obtacles/Props/EnemyWizardAttack.h"
#include "game/Obtacles/Props/FairyObstacle.h"
#include "game/Obtacles/Props/Spider.h"
#include "game/Obtacles/Props/VineTrap.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

constexpr float kWeaveWidth = 1.4f;
constexpr float kWeaveDuration = 4.0f;
constexpr float kFlightSeconds = 5.0f;
/// Well inside the shortest range, as shots have to catch up with a book in flight.
constexpr float kBookStartleRange = 12.0f;
/// A fairy is first hit at the very end of the range, so she falls back into it by this much.
constexpr float kFairyLag = 5.0f;
constexpr float kCarriedBottleLift = 0.5f;
constexpr float kBottleFillDelay = 0.3f;
constexpr float kSpiderDangleY = 6.0f;
constexpr float kSpiderDropRange = 30.0f;
constexpr float kHexSpeed = 12.0f;
// At a speed of 12, a hex needs 1.5 seconds to cross this range.
constexpr float kHexRange = 18.0f;
constexpr int kSnareVineCount = 5;
constexpr Color kHexColor = Color::Hex(0x9BFF5C);

/// The part of a flier that weaves from side to side and takes the hits.
Obstacle& AddFlier(FlyingObstacle& flier, SceneObject& parent, int health) {
    SceneObject& body = parent.AddChild("Flier");
    auto& path = body.Add<TweenPath>();
    // Right, middle, left and middle again: ending in the middle lets the next loop start without
    // a jump.
    path.waypoints = {kRight * kWeaveWidth, {}, kRight * -kWeaveWidth, {}};
    path.duration = kWeaveDuration;
    path.loops = kForever;
    flier.path = path;
    flier.disappearAfter = kFlightSeconds;

    Obstacle& obstacle = AddObstacle(body, health, {2.4f, 4.0f, 1.0f});
    // Shrinks the whole flier and not just the weaving body, so whatever else hangs on the piece
    // goes with it.
    obstacle.onMaxCollideAchieved.Add(Shrink(flier.Object()));
    return obstacle;
}

/// One coin to each side.
void PayOnDeath(Obstacle& obstacle, int money) {
    // The sum is split over two drops and rounded up, so an odd amount pays one more: 5 becomes
    // two coins of 3.
    MoneyDropper& dropper = AddMoneyDropper(obstacle.Object(), (money + 1) / 2);
    obstacle.onDestroy.Add(dropper, [&dropper] {
        dropper.Drop();
        dropper.Drop();
    });
}

/// A hex harms nobody, but it swallows the first shot that meets it.
void BuildHex(SceneObject& hex) {
    hex.SetActive(false).SetLayer(Layers::kEnemyProjectile).Add<SphereCollider>(0.6f).SetTrigger(true);
    hex.Add<RigidBody>().useGravity = false;
    auto& bullet = hex.Add<Bullet>();
    bullet.speed = kHexSpeed;
    // Two things happen when the hex stops: its trail ends, and a glint is created at that spot as
    // a separate object, which does not depend on the hex.
    bullet.onStopped.Add(hex.Add<ParticleSystem>("track/Hex"), &ParticleSystem::Stop);
    bullet.onStopped.Add(hex, [&hex] { Instantiate(TrackEffect("Glint", kHexColor), hex.Position()); });
}

} // namespace

void BuildBook(SceneObject& piece, const DataNode& data) {
    piece.Add<AudioSource>(Sound("Flutter"));
    auto& book = piece.Add<BookObstacle>();
    book.triggerRange = kBookStartleRange;
    Obstacle& obstacle = AddFlier(book, piece, HealthOf(data));
    // The model hangs 2.1 above the body, while the shadow and the animator belong to the model
    // and so follow the weaving.
    SceneObject& model = AddAnimatedModel(obstacle.Object(), "Book", "Book", kUp * 2.1f);
    model.Add<BlobShadow>(1.0f);
    book.bookAnimator = model.Get<Animator>();

    // The event's listeners are wrapped because the book's methods want a number, here a fixed 1.
    obstacle.onDamage.Add(book, [&book] { book.OnHit(1); });
    obstacle.onDestroy.Add(book, [&book] { book.OnDie(1); });
    obstacle.onDestroy.Add(
        Flourish(obstacle.Object(), "Coins", TrackEffect("Shatter", Color::Hex(0xFFF0C8))));
    PayOnDeath(obstacle, MoneyOf(data));
}

void BuildFairy(SceneObject& piece, const DataNode& data) {
    piece.Add<AudioSource>(Sound("Fairy"));
    auto& fairy = piece.Add<FairyObstacle>();
    // Sits between the piece and the weaving body, so that falling back along the track and
    // weaving across it are separate movements. On a single object the two would overwrite each
    // other's position.
    SceneObject& lag = piece.AddChild("Lag");
    Obstacle& obstacle = AddFlier(fairy, lag, HealthOf(data));
    // Unlike the book's, her path does not start by itself. It is left to the fairy component,
    // which holds it.
    fairy.path->autoPlay = false;
    SceneObject& body = obstacle.Object();
    fairy.fairyAnimator =
        AddAnimatedModel(body, "Fairy", "Fairy", {0.0f, 3.7f, 0.4f}).SetLocalScale(1.25f).Get<Animator>();
    AddAura(body, "Twinkle", kUp * 3.5f, Color::Hex(0xB8FFE0));

    PotionFreeHandler& captive = AddCaptiveBottle(body);
    captive.Object().Translate(kUp * kCarriedBottleLift);
    fairy.potion = captive.Object();
    obstacle.onDamage.Add(fairy, [&fairy] { fairy.OnHit(1); });
    obstacle.onDamage.Add(lag, [&lag, drift = Tween()]() mutable {
        // The closure keeps its tween between hits, so further hits do not restart a drift under
        // way. The target is a fixed -5 and not a step, so a hit after the drift has ended moves
        // her no further.
        if (!drift.IsActive()) drift = Tweens::LocalMoveZ(lag, -kFairyLag, 1.5f);
    });
    obstacle.onDestroy.Add(fairy, [&fairy] { fairy.OnDie(1); });
    obstacle.onDestroy.Add(
        captive, [&captive] { captive.CallAfter(kBottleFillDelay, [&captive] { captive.FillTheCup(); }); });
}

void BuildSpider(SceneObject& piece, const DataNode& data) {
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.8f, 4.0f, 2.4f});
    SceneObject& model = AddAnimatedModel(piece, "Spider", "Spider", kUp * kSpiderDangleY);
    model.Add<BlobShadow>(1.6f);
    auto& dangle = model.Add<TweenAnimation>();
    dangle.create = [](SceneObject& self) {
        // Swings between 6 and 5 above the ground, 1.2 seconds each way.
        return Tweens::LocalMoveY(self, kSpiderDangleY - 1.0f, 1.2f)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, LoopType::BackAndForth);
    };

    auto& spider = piece.Add<Spider>();
    spider.spider = model;
    // The piece itself lies on the ground, 6 below the dangling model, and so marks where the
    // spider lands.
    spider.dropPos = piece;
    spider.droppingAnimation = dangle;
    // AddObstacle has to come first, since the label is taken from the controller that it leaves
    // on the piece. The label starts hidden and is handed to the spider.
    spider.healthLabel = piece.Get<CollideableVisualController>().valueText->Object().SetActive(false);
    spider.triggerRange = kSpiderDropRange;
    // Tied to the animation state, so the sound starts together with the drop.
    model.Get<Animator>().StateEntered("Drop").Add(Playing("Spider"));
    FlinchOnHit(obstacle, model);
    WhenGone(obstacle, {spider, &Spider::ScaleToZero});
    WhenGone(obstacle, Flourish(piece, "Vanish", TrackEffect("Dust", Color::Hex(0xB8A0F0))));
}

void BuildWizard(SceneObject& piece, const DataNode& data) {
    // One template serves all the wizards, made when the first of them is built.
    static const Template hex("Hex", BuildHex);
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.2f, 4.0f, 1.6f});
    SceneObject& look = piece.AddChild("Look").SetLocalScale(1.15f);
    look.Add<BlobShadow>(1.1f);

    auto& attack = AddAnimatedModel(look, "Wizard", "Wizard").Add<EnemyWizardAttack>();
    attack.wizardsAttack = hex;
    // In front of the wizard, on the side the player comes from, and at the height of the player's
    // shots, so that shots and hexes can meet.
    attack.attackPos = piece.AddChild("Staff", {0.0f, kShotHeight, -1.8f});
    attack.attackRange = kHexRange;
    // Hits act on the look and leave the piece in place, with its collider and the staff's
    // position.
    FlinchOnHit(obstacle, look);
    WhenGone(obstacle, Shrink(look));
    WhenGone(obstacle, Flourish(piece, "Vanish", TrackEffect("Pop", kHexColor)));
    PayOnDeath(obstacle, MoneyOf(data));
}

void BuildSnare(SceneObject& piece, const DataNode& data) {
    AddZone(piece, {1.8f, 4.0f, 1.8f});
    AddModel(piece, "track/Snare");
    piece.Add<Animator>("track/Snare");

    // They stand ahead of the character and to its sides, where they leave its aim free.
    SceneObject& vines = piece.AddChild("Vines").SetActive(false);
    // The vines start switched off, so the sound plays when the trap turns them on and not when
    // the track is built.
    vines.Add<AudioSource>(Sound("Vine")).playWhenEnabled = true;
    vines.Add<TweenAnimation>().create = [](SceneObject& self) {
        // Set to a tenth of the size first, so the vines spring up from there and overshoot a
        // little before they settle.
        return Tweens::Scale(self.SetLocalScale(0.1f), 1.0f, 0.4f).SetEase(Ease::OutBack);
    };
    for (int i = 0; i < kSnareVineCount; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const auto depth = static_cast<float>(i);
        // They alternate right and left, from 1.2 to the side and 0.2 ahead for the first to 1.6
        // and 2.2 for the fifth. The feet are sunk by 0.9, and the tops lean inwards by 10
        // degrees.
        AddModel(vines, "track/Vine")
            .SetLocalPosition({side * (1.2f + 0.1f * depth), -0.9f, 0.2f + 0.5f * depth})
            .SetLocalEulerAngles(kForward * (side * 10.0f));
    }

    auto& trap = piece.Add<VineTrap>();
    trap.vineVFX = vines;
    // The trap's own value is the fallback when the data names none, and the result is kept from
    // 0.5 to 10 seconds.
    trap.rootTime = NumberOr(data, "seconds", trap.rootTime, 0.5f, 10.0f);
}

} // namespace Content
