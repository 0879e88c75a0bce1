/*
 * Turns level data into the things a character passes through for a bonus: stat gates, rows of
 * them, wand gates and shot pick-ups. BuildGate does the most: it adds the giver, fills a Door
 * from a data table, hangs the label on it and then lays an optional cover and movement on top,
 * which look up parts made by the earlier steps. During play, listeners carry the news: a hit goes
 * from the door to its label, sound and movement, a touch by the player to the celebration.
 * BuildGateRow reuses BuildGate and makes the neighbours of a passed gate sink.
 */
#include "content/Track/Gates.h"

#include "content/Level/NearFade.h"
#include "content/Track/Barriers.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Core/SetPosition.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Collideables/BuffGivers.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Collideables/Door.h"
#include "game/Gameplay/Collideables/DoorGroup.h"
#include "game/Gameplay/Collideables/DoorMovementBehaviour.h"
#include "game/Gameplay/Collideables/MultiShotGateTextRemoteConfigHandler.h"
#include "game/Gameplay/Collideables/ShotPickUps.h"
#include "game/Gameplay/Collideables/UpgradeGate.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Wand/Wand.h"
#include "game/Gameplay/Wand/WandManager.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Data/Assets.h"
#include "platform/Rendering/FloatingNumber.h"
#include "platform/Rendering/Model.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

using Stat = DoorGroup::DoorChoosing;
using Movement = DoorMovementBehaviour::Movement;
using Behaviour = DoorMovementBehaviour::Behaviour;

/// The gates of a row touch, so that nothing slips between them.
constexpr float kGateWidth = 4.76f;
const Vector3 kGateSize{kGateWidth, 5.0f, 0.4f};
// The look of a cover is narrower than the obstacle it belongs to, which takes the full width of
// the gate.
constexpr float kCoverWidth = 4.2f;
constexpr float kCoverZ = -0.9f;
constexpr float kTextWidth = 3.5f;
constexpr float kGateTextRange = 85.0f;
/// From the camera. A trace of the gate is left when the character touches it.
constexpr float kGateClearFrom = 10.0f;
constexpr float kGateGoneAt = 4.6f;
constexpr float kLargestValue = 100000.0f;
/// Deep enough to hide a whole gate.
constexpr float kHiddenY = -7.0f;
constexpr float kNearRange = 26.0f;
/// Where the number that a gate gave rises, seen from the character: below the numbers of the next gates.
const Vector3 kGiftOffset{0.0f, -0.9f, 5.0f};

// The views point at string literals, so a copy stays valid inside the listener that BuildGate
// stores it in.
struct StatLook {
    std::string_view table;
    std::string_view icon;
    Color gain;
};

Stat StatOf(const DataNode& gate) {
    return gate["stat"].OneOf<Stat>("stat", {{"fireRate", Stat::FireRate},
                                             {"damage", Stat::Damage},
                                             {"range", Stat::Distance},
                                             {"money", Stat::Money}});
}

// Money is answered after the switch, so every path returns. Without a default label, a compiler
// can warn when a new stat is missing here.
StatLook LookOf(Stat stat) {
    switch (stat) {
        case Stat::FireRate: return {"FireRate", "icons/FireRate", kTrackBlue};
        case Stat::Damage: return {"Damage", "icons/Damage", kTrackGreen};
        case Stat::Distance: return {"Range", "icons/Range", Color::Hex(0x1FD0E0)};
        case Stat::Money: break;
    }
    return {"Money", "icons/Coin", Color::Hex(0x7AD62F)};
}

void AddGiver(SceneObject& gate, Stat stat) {
    switch (stat) {
        case Stat::FireRate: gate.Add<FirerateGiver>(); break;
        case Stat::Damage: gate.Add<DamageGiver>(); break;
        case Stat::Distance: gate.Add<DistanceGiver>(); break;
        case Stat::Money: gate.Add<MoneyGiver>(); break;
    }
}

WorldSprite& AddPicture(SceneObject& parent, Sprite sprite, Vector3 position, float size) {
    auto& picture = parent.AddChild("Picture", position).Add<WorldSprite>();
    picture.sprite = std::move(sprite);
    picture.size = Vector2(size);
    return picture;
}

/// Returns the title.
WorldText& AddFrame(SceneObject& gate, std::string_view icon) {
    // AddCover looks this component up later, so the frame has to exist before a cover is added.
    gate.Add<NearFade>(kGateClearFrom, kGateGoneAt);
    AddModel(gate, "track/GateFrame");
    AddPicture(gate, Sprite(std::string(icon)), {0.0f, 5.85f, -0.28f}, 1.35f);
    // Starts empty: a stat gate fills it through its label controller, a wand gate through
    // SetText.
    WorldText& title = AddTrackText(gate, "", {0.0f, 4.58f, -0.3f}, 0.8f);
    title.maxWidth = 3.8f;
    title.visibleRange = kGateTextRange;
    return title;
}

SceneObject& AddLight(SceneObject& gate, Color color) {
    return Paint(AddModel(gate, "track/GateLight"), color);
}

// Needs gateData and initialValue on the door, since header and start value are read from it here.
void AddGateLabel(Door& door, const StatLook& look, float perHit) {
    SceneObject& gate = door.Object();
    auto& label = gate.Add<CollideableVisualController>();
    label.headerText = AddFrame(gate, look.icon);
    // Both lights are built and told apart by tag, because hits can change the sign: a gate at -10
    // that gains 5 per hit stands at 5 after three.
    AddLight(gate, look.gain).SetTag(Tags::kPositive);
    AddLight(gate, kTrackRed).SetTag(Tags::kNegative);

    WorldText& value = AddTrackText(gate, "", {0.0f, 3.1f, -0.15f}, 2.0f);
    value.maxWidth = kTextWidth;
    value.visibleRange = kGateTextRange;
    label.valueText = value;

    // Made even when perHit is 0 and it stays empty, because AddCover fetches it by name in either
    // case.
    SceneObject& rate = gate.AddChild("Rate");
    if (perHit != 0.0f) {
        label.increaseRateText = AddTrackText(rate, "", {0.0f, 1.0f, -0.15f}, 0.8f);
        AddTrackText(rate, "per hit", {0.0f, 0.38f, -0.15f}, 0.48f);
    }
    label.increasingColor = Color::Hex(0x8CFF9E);
    label.decreasingColor = Color::Hex(0xFF6B6B);
    // Called once by hand to show the start values before the first hit, so texts and colours must
    // be set by now.
    label.OnDoorChange(door.gateData->header, door.ShownValue(), perHit);
    door.OnDamage.Add(label, &CollideableVisualController::OnDoorHealthChange);
}

/// The other gates of a row would brush past the camera, so they drop into the road.
void SinkOthers(const SceneObject& row, const SceneObject& passed) {
    constexpr float kDepth = 7.0f;
    constexpr float kDuration = 0.25f;
    for (SceneObject* gate : row.Children()) {
        if (gate == &passed) continue;
        // The gate is switched off when the tween ends, not before, or it would vanish instead of
        // sinking.
        Tweens::LocalMoveY(*gate, -kDepth, kDuration).OnComplete(*gate, [gate] { gate->SetActive(false); });
    }
}

void CelebratePass(const Door& door, Player& player, Color gain) {
    // A copy of the list is walked, so changes to the real one cannot upset the loop. The gate
    // object itself stays active.
    for (const auto& part : door.Object().CopyOfChildren()) part->SetActive(false);
    const float value = door.ShownValue();
    // Zero takes the colour and sound of a gain but no plus sign: 5 gets the prefix " +", 0 and -5
    // a plain space.
    const Color color = value < 0.0f ? kTrackRed : gain;
    Audio::Play(Sound(value < 0.0f ? "GateBad" : "GatePass"));
    Instantiate(TrackEffect("GatePass", color), door.Object().Position() + kUp * 2.5f);
    const FloatingNumber gift{.prefix = door.gateData->header + (value > 0.0f ? " +" : " "),
                              .color = Lerp(color, kWhite, 0.3f),
                              .fontSize = 0.55f,
                              .rise = 0.5f};
    gift.Spawn(player.Object().Position() + kGiftOffset, value, &player.Object());
}

void AddCover(DoorMovementBehaviour& behaviour, const DataNode& data) {
    const auto [type, barrier] = data["cover"].OneOf<std::pair<DoorType, Barrier>>(
        "cover", {{"chains", {DoorType::Chain, Barrier::Chains}},
                  {"mirror", {DoorType::Mirror, Barrier::Mirror}},
                  {"bricks", {DoorType::Brick, Barrier::Bricks}},
                  {"planks", {DoorType::Planks, Barrier::Planks}},
                  {"vines", {DoorType::Wines, Barrier::Vines}},
                  {"branches", {DoorType::Branches, Barrier::Branches}}});
    SceneObject& gate = behaviour.Object();
    SceneObject& cover = gate.AddChild("Cover", kForward * kCoverZ);
    Obstacle& obstacle = AddObstacle(cover, HealthOf(data), kGateSize);
    gate.Get<NearFade>().spared = cover;
    behaviour.obstacleObj = cover;
    behaviour.doorType = type;
    behaviour.doors = {{type, AddBarrier(obstacle, barrier, kCoverWidth), obstacle.maxHealth}};

    // The gate's own collider and its per-hit text are switched on together, when the cover is
    // destroyed.
    obstacle.onDestroy.Add(SwitchCollider(gate.Get<Collider>(), true));
    SceneObject& rate = gate.Child("Rate").SetActive(false);
    obstacle.onDestroy.Add(rate, [&rate] { rate.SetActive(true); });
    // Ramming gets the character past a cover, but forfeits the gate.
    obstacle.onMaxCollideAchieved.Add(Shrink(gate));
    // Shots at the cover reach the same handler as shots at the gate, so a covered gate hears of
    // both.
    obstacle.onDamage.Add(behaviour, &DoorMovementBehaviour::OnHit);
}

// The resting height and the mark's place are read before the gate is lowered. Read afterwards,
// both would be 7 units too low and the gate would have no height to rise to.
void HideUnderRoad(DoorMovementBehaviour& behaviour) {
    SceneObject& gate = behaviour.Object();
    behaviour.moveUpDestinationY = gate.Position().y;
    SceneObject& mark = Paint(AddModel(gate, "track/RuneCircle"), kTrackGold).SetLocalScale(1.5f);
    auto& lock = mark.Add<SetPosition>();
    lock.lockedPos = gate.Position();
    // Leaves y locked, which keeps the mark on the road while its parent, the gate, is below it.
    lock.isXFree = lock.isZFree = true;
    gate.Translate(kUp * kHiddenY);
}

/// From behind they would be mirrored.
void KeepNumbersReadable(const SceneObject& gate) {
    const TextLabel* title = gate.Get<CollideableVisualController>().headerText.Get();
    // Inactive texts count too: AddCover may have switched "Rate" off by now, and its texts come
    // back later. The title is left out and stays fixed to the frame.
    for (WorldText* text : gate.FindAllInChildren<WorldText>(Inactive::Include))
        text->facesCamera = text != title;
}

void AddMovement(DoorMovementBehaviour& behaviour, const DataNode& data) {
    behaviour.movement = data["move"].OneOf<Movement>("movement", {{"rise", Movement::HiddenMoveUp},
                                                                   {"turn", Movement::Rotate360},
                                                                   {"retreat", Movement::MoveForward},
                                                                   {"approach", Movement::MoveBackward},
                                                                   {"slide", Movement::MoveOnXLoop}});
    // Without "when", the component keeps its own default.
    if (const auto when = data.Find("when")) {
        behaviour.behaviour = when->OneOf<Behaviour>("moment", {{"always", Behaviour::OnAlways},
                                                                {"hit", Behaviour::OnHit},
                                                                {"near", Behaviour::OnPlayerGetClose}});
    }
    behaviour.playerTriggerRange = kNearRange;
    // One distance and one time from the data serve whichever movement was chosen.
    behaviour.moveForwardDistance = behaviour.moveBackwardDistance = MoveDistanceOf(data);
    behaviour.moveForwardDuration = behaviour.moveBackwardDuration = behaviour.fullRotationDuration =
        behaviour.moveOnXDuration = MoveSecondsOf(data);
    if (behaviour.movement == Movement::HiddenMoveUp) HideUnderRoad(behaviour);
    if (behaviour.movement == Movement::Rotate360) KeepNumbersReadable(behaviour.Object());
}

/// Returns the title.
template <class Giver>
SceneObject& BuildShotPickUp(SceneObject& piece, std::string_view model, std::string title, Color color) {
    AddZone(piece, {2.2f, 4.0f, 1.0f});
    AddAnimatedModel(piece, model, "Hover", kUp * 2.3f);
    AddAura(piece, "Twinkle", kUp * 2.3f, color);
    Paint(AddModel(piece, "track/RuneCircle"), color);
    piece.Add<Giver>().onTaken.Add(Flourish(piece, "PowerUp", TrackEffect("GatePass", color)));
    return AddTrackText(piece, std::move(title), {0.0f, 3.95f, -0.4f}, 0.62f).Object();
}

} // namespace

void BuildGate(SceneObject& piece, const DataNode& data) {
    const Stat stat = StatOf(data);
    const StatLook look = LookOf(stat);
    AddTarget(piece, kGateSize);
    if (data.Get("logsOnly", false)) {
        piece.Add<TestGiver>();
    } else {
        AddGiver(piece, stat);
    }
    piece.Add<AudioSource>(Sound("Hit"));

    auto& door = piece.Add<Door>();
    door.gateData = &Assets::Load<GateData>("tables/gates/" + std::string(look.table));
    // The data holds the number as shown, the door the number before multiplying: with a
    // multiplier of 10, 30 is stored as 3.
    door.initialValue = data["value"].InRange(-kLargestValue, kLargestValue) / door.gateData->multiplier;
    const float step = door.gateData->additionToGates * door.gateData->multiplier;
    const float perHit = NumberOr(data, "perHit", step, -kLargestValue, kLargestValue);
    // With a step of 5, a perHit of 15 gives a rate of 3 and a missing one gives 1. The table's
    // two factors must not be 0, as both end up in a divisor.
    door.increaseRateOnHit = perHit / step;
    AddGateLabel(door, look, perHit);
    door.OnDamage.Add(Playing("GateHit"));
    // look is a local and is copied into the listener; a reference would dangle by the time a
    // player comes.
    door.OnCollideWithPlayer.Add(door,
                                 [&door, look](Player& player) { CelebratePass(door, player, look.gain); });

    auto& behaviour = piece.Add<DoorMovementBehaviour>();
    door.OnDamage.Add(behaviour, &DoorMovementBehaviour::OnHit);
    if (data.Has("cover")) AddCover(behaviour, data);
    if (data.Has("move")) AddMovement(behaviour, data);
}

void BuildGateRow(SceneObject& piece, const DataNode& data) {
    const float scale = data.Has("middle") ? kLaneGateScale : 1.0f;
    // Two gates stand at -2.38 and 2.38 and meet at 0. Three are each 4.76 * 0.66, about 3.14,
    // wide, so centres 3.14 apart make them touch too.
    const float sideX = data.Has("middle") ? kGateWidth * scale : kGateWidth / 2.0f;
    const auto addGate = [&](std::string_view place, float x) -> DoorGroup::GateChoosingObject {
        // The piece table covers the fields of the row itself; those of the nested gates are
        // checked here.
        data[place].AllowOnly(kGateFields);
        SceneObject& gate = piece.AddChild("gate", kRight * x).SetLocalScale(scale);
        BuildGate(gate, data[place]);
        gate.Get<Door>().OnCollideWithPlayer.Add(piece,
                                                 [&piece, &gate](Player&) { SinkOthers(piece, gate); });
        return {gate, StatOf(data[place])};
    };

    auto& group = piece.Add<DoorGroup>();
    group.gateChoosingListLeft = {addGate("left", -sideX)};
    if (data.Has("middle")) addGate("middle", 0.0f);
    group.gateChoosingListRight = {addGate("right", sideX)};
    // front() needs the lists filled. The middle gate is in neither of them.
    group.leftChoosingNew = group.gateChoosingListLeft.front().doorType;
    group.rightChoosingNew = group.gateChoosingListRight.front().doorType;
}

void BuildWandGate(SceneObject& piece, const DataNode& data) {
    const WandManager& catalogue = *TrackOf(piece).wands;
    const int number = data["wand"].InRange(1, catalogue.GetWandAmount());
    AddZone(piece, {kLaneWidth, kGateSize.y, kGateSize.z});
    auto& gate = piece.Add<UpgradeGate>();
    // Levels count wands from 1, the catalogue from 0, so wand 1 is GetWandAt(0).
    gate.wand = catalogue.GetWandAt(number - 1);
    gate.sr = AddPicture(piece, Sprite("icons/Wand"), {0.0f, 2.55f, -0.25f}, 2.6f);
    AddModel(gate.sr->Object(), "track/Medallion").SetLocalScale({1.25f, 1.25f, 1.0f});

    AddFrame(piece, "icons/Wand").SetText(gate.wand->wandName);
    AddLight(piece, Color::Hex(0xFFB72E));
    AddTrackText(piece, "WAND " + std::to_string(number), {0.0f, 0.7f, -0.25f}, 0.7f);
    AddAura(piece, "Twinkle", {0.0f, 2.4f, -0.5f}, kTrackGold);
}

void BuildDoubleShot(SceneObject& piece, const DataNode&) {
    SceneObject& title = BuildShotPickUp<DoubleShootGiver>(piece, "DoubleShot", "DOUBLE SHOT", kTrackBlue);
    // The handler gets the title alone, not the whole pick-up.
    piece.Add<MultiShotGateTextRemoteConfigHandler>().objectsToHandleWithRemoteConfig = {title};
}

void BuildDualWand(SceneObject& piece, const DataNode&) {
    BuildShotPickUp<DualWandGiver>(piece, "DualWand", "SECOND WAND", kTrackGreen);
}

} // namespace Content
