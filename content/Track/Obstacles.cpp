/*
 * Builds the track pieces that stand in the way until they are shot down: walls, pillars with a
 * prize on top, lockets, portcullises and chests. Apart from the chest, which is handed to
 * BuildLoneChest, each builder gets its obstacle from AddObstacle and hooks its own behaviour to
 * the obstacle's events: damage drives movement, sinking or ticking, and the end of the obstacle
 * sets off effects.
 */
#include "content/Layers.h"
#include "content/Level/Treasure.h"
#include "content/Track/Barriers.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Core/SetPosition.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Obtacles/ObstacleMovementBehaviour.h"
#include "game/Obtacles/Pillar.h"
#include "game/Obtacles/Props/DestroyOther.h"
#include "game/Obtacles/TimeLocket.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"

namespace Content {
namespace {

constexpr float kWallWidth = 2.8f;
constexpr float kNearRange = 24.0f;
constexpr float kPillarHeight = 3.4f;
constexpr int kToughestChest = 1000000;

// Must be called after the obstacle stands in its place, because the slide is measured from its
// position.
void AddMovement(Obstacle& obstacle, const DataNode& data) {
    auto& mover = obstacle.Object().Add<ObstacleMovementBehaviour>();
    mover.movement =
        data["move"].OneOf<ObstacleMovement>("movement", {{"slide", ObstacleMovement::MoveOnXLoop},
                                                          {"approach", ObstacleMovement::MoveBackward},
                                                          {"retreat", ObstacleMovement::MoveForward}});
    if (const auto when = data.Find("when")) {
        mover.behaviour = when->OneOf<ObstacleBehaviour>("moment", {{"always", ObstacleBehaviour::Always},
                                                                    {"hit", ObstacleBehaviour::OnHit},
                                                                    {"near", ObstacleBehaviour::OnClose}});
    }
    const float x = obstacle.Object().Position().x;
    // The slide is mirrored across the middle of the road: a wall at 2 moves between 2 and -2. At
    // 0 both ends fall together.
    mover.moveBetweenX = {x, -x};
    mover.moveForwardDistance = mover.moveBackwardDistance = MoveDistanceOf(data);
    mover.moveForwardDuration = mover.moveBackwardDuration = mover.moveOnXDuration = MoveSecondsOf(data);
    mover.triggerRange = kNearRange;
    mover.collideLayer = LayerMask::Of({Layers::kPlayer});
    obstacle.onDamage.Add(mover, &ObstacleMovementBehaviour::OnHit);
    WhenGone(obstacle, {mover, &ObstacleMovementBehaviour::Kill});
}

// A gate is classed by its stat, the other prizes by their kind. The lists are shorter than what
// the track offers: a money gate, for one, has no entry here, though BuildGate accepts it.
HoldingObjectType HoldingTypeOf(const DataNode& prize) {
    using enum HoldingObjectType;
    if (prize["kind"].As<std::string>() != "gate") {
        return prize["kind"].OneOf<HoldingObjectType>(
            "prize", {{"bottle", Potion}, {"iceBottle", IcePotion}, {"locket", TimeLocket}, {"egg", Egg}});
    }
    return prize["stat"].OneOf<HoldingObjectType>(
        "prize", {{"fireRate", FireRateDoor}, {"range", DistanceDoor}, {"damage", DamageDoor}});
}

void AddPrize(Pillar& pillar, const DataNode& data) {
    pillar.holdingObjectTypeType = HoldingTypeOf(data);
    SceneObject& top = pillar.Object().AddChild("Top", kUp * kPillarHeight);
    SceneObject& prize = AddCarriedPiece(top, data);
    pillar.holdingObjectList = {{prize, pillar.holdingObjectTypeType}};
    // Runs after the prize is built, as its colliders do not exist before. A trigger that is
    // disabled at this moment is left out, so the pillar is not told to open one that the prize
    // itself keeps shut.
    for (Collider* collider : prize.FindAllInChildren<Collider>()) {
        if (collider->IsTrigger() && collider->IsEnabled())
            pillar.collidersToOpenWhenDestroy.emplace_back(collider);
    }
}

} // namespace

void BuildWall(SceneObject& piece, const DataNode& data) {
    const auto barrier = data["of"].OneOf<Barrier>("material", {{"bricks", Barrier::Bricks},
                                                                {"planks", Barrier::Planks},
                                                                {"branches", Barrier::Branches},
                                                                {"vines", Barrier::Vines},
                                                                {"ice", Barrier::Ice},
                                                                {"chains", Barrier::Chains},
                                                                {"mirror", Barrier::Mirror}});
    const float width = NumberOr(data, "width", kWallWidth, 2.0f, 2.0f * kRoadHalfWidth);
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {width, 4.0f, 1.0f});
    AddBarrier(obstacle, barrier, width);
    if (data.Has("move")) AddMovement(obstacle, data);
}

void BuildPillar(SceneObject& piece, const DataNode& data) {
    // The trigger is tall enough to stay in the line of fire while the pillar sinks.
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.4f, 7.0f, 2.6f});
    // The prize is a child of this object and would be destroyed with it.
    obstacle.SetDestroyOnDieFalse();
    piece.Add<AudioSource>(Sound("Stone"));
    // The health text is made by AddObstacle, so it can be fetched here. With y locked at its
    // current height, the number stays up while the pillar sinks.
    auto& labelLock = piece.Get<CollideableVisualController>().valueText->Object().Add<SetPosition>();
    labelLock.lockedPos = labelLock.Object().Position();
    labelLock.isXFree = labelLock.isZFree = true;

    auto& pillar = piece.Add<Pillar>();
    pillar.pillarRenderer = AddModel(piece, "track/Pillar").Get<MeshRenderer>();
    // The prize stands 3.4 above the pillar's foot, so sinking by 3.4 brings it down to road
    // level.
    pillar.targetPosY = -kPillarHeight;
    AddPrize(pillar, data["holds"]);

    obstacle.onDamage.Add(pillar, &Pillar::OnDamage);
    obstacle.onDestroy.Add(pillar, &Pillar::OnDie);
    // Ramming shrinks the whole piece, prize included, since the prize is a child.
    obstacle.onMaxCollideAchieved.Add(Shrink(piece));
    WhenGone(obstacle, Flourish(piece, "Brick", TrackEffect("Dust")));
}

void BuildLocket(SceneObject& piece, const DataNode& data) {
    Obstacle& obstacle = AddObstacle(piece, HealthOf(data), {2.2f, 4.0f, 0.8f});
    // Holds what is seen, apart from the obstacle on the piece, so that flinching and shrinking
    // act on the look alone.
    SceneObject& look = piece.AddChild("Look");
    look.Add<BlobShadow>(1.1f);
    AddModel(look, "track/Locket").SetLocalPosition(kUp * 0.4f);
    AddAura(look, "Twinkle", kUp * kShotHeight, kTrackGold);
    AddTrackText(look, "WAND +1", {0.0f, 3.95f, -0.3f}, 0.7f, kTrackGold);

    piece.Add<Animator>("track/Locket");
    auto& locket = piece.Add<TimeLocket>();
    obstacle.onDamage.Add(locket, &TimeLocket::OnDamage);
    obstacle.onDamage.Add(Playing("Tick"));
    obstacle.onDestroy.Add(locket, &TimeLocket::OnDie);
    FlinchOnHit(obstacle, look);
    WhenGone(obstacle, Shrink(look));
    WhenGone(obstacle, Flourish(piece, "Glass", TrackEffect("Pop", kTrackGold)));
}

void BuildPortcullis(SceneObject& piece, const DataNode& data) {
    SceneObject& arch = AddAnimatedModel(piece, "Portcullis", "Portcullis");
    auto& animator = arch.Get<Animator>();

    // Starts inactive, so there is nothing to shoot until the arch's animation has entered
    // "Closed".
    SceneObject& grate = piece.AddChild("Grate").SetActive(false);
    Obstacle& obstacle = AddObstacle(grate, HealthOf(data), {4.4f, 4.0f, 0.6f});
    obstacle.onDamage.Add(Playing("Chain"));
    // The grate is a sibling of the arch, not its child, so its end has to be passed on to the
    // arch's animator.
    WhenGone(obstacle, {animator, [&animator] { animator.SetTrigger("Break"); }});
    WhenGone(obstacle, Flourish(piece, "Stone", TrackEffect("Dust")));
    animator.StateEntered("Closed").Add(grate, [&grate] { grate.SetActive(true); });
    animator.StateEntered("Closed").Add(Flourish(piece, "Chain", TrackEffect("Dust")));

    // The level data decides where the plate lies; its tie to the arch is otherObject.
    SceneObject& plate = AddModel(piece, "track/Plate").SetPosition(PlaceOf(piece, data["plate"]));
    AddZone(plate, {1.6f, 4.0f, 2.0f});
    plate.Add<DestroyOther>().otherObject = arch;
}

void BuildTrackChest(SceneObject& piece, const DataNode& data) {
    // Health is limited here because the chest does not go through HealthOf as the other pieces
    // do.
    BuildLoneChest(piece, data["health"].InRange(1, kToughestChest));
}

} // namespace Content
