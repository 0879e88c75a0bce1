/*
 * Builds the pieces that deal in potions: a loose bottle, a bottle held in ice, and a cauldron
 * with its row of lanes. Both bottles come from AddBottle; a captive one is then cut off from
 * shots, and the handler on it lets its holder fill it when the holder breaks. The cauldron is a
 * set of models, liquids, texts and effects whose references are stored in one Cauldron component,
 * lane by lane. Behaviour is joined up through events, so the builders run once and the wired
 * actions do the rest during play.
 */
#include "content/Track/Potions.h"

#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "content/Level/NearFade.h"
#include "content/Track/Barriers.h"
#include "content/Track/Pieces.h"
#include "content/Track/TrackKit.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Collideables/MultiShotGateTextRemoteConfigHandler.h"
#include "game/LiquidSystem/Cauldron.h"
#include "game/Obtacles/BumpCounter.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Text/Format.h"

namespace Content {
namespace {

constexpr float kBottleY = 1.5f;
/// Small enough not to hide whatever holds it.
constexpr float kCaptiveScale = 0.72f;
constexpr float kIceWidth = 2.6f;
constexpr int kUnitsPerLane = 8;
constexpr float kCauldronLaneSpacing = 3.1f;
/// The lanes are judged a little ahead of the gates, so that the potion drains in plain view.
constexpr float kCauldronTriggerZ = -2.0f;
/// From the camera. A closed lane is still plain to see when the character bumps into it.
constexpr float kCauldronClearFrom = 7.8f;
constexpr float kCauldronGoneAt = 5.0f;
constexpr float kBottleTargetZ = 2.2f;
const Vector3 kBrewPosition{0.0f, 8.2f, 0.0f};
// The x is the same as that of the potion path in Track.cpp, along which bottles slide to the
// pump. Move the two together.
const Vector3 kPumpPosition{-5.4f, 2.4f, -0.8f};

// The part must already carry a MeshRenderer with its mesh. The fill range is half the mesh's
// height either way from zero, plus the margin: a mesh 2 high gives -1.01 to 1.01.
Liquid& AddLiquid(SceneObject& part) {
    // The margin keeps a full liquid clear of its cut, and an empty one from showing a drop.
    const float reach = part.Get<MeshRenderer>().mesh->GetBounds().Size().y / 2.0f + 0.01f;
    auto& liquid = part.Add<Liquid>();
    liquid.fillMinMax = {-reach, reach};
    return liquid;
}

// Shared by loose and captive bottles. The events carry the whole life of a bottle: hits bubble,
// filling splashes, and once it moves off it can no longer be hit and its count disappears.
CollectiblePotion& AddBottle(SceneObject& parent) {
    SceneObject& bottle = parent.AddChild("Bottle", kUp * kBottleY);
    // AddTarget raises a box by half its height, which suits objects that stand on the road. The
    // bottle itself already hangs at 1.5, so the centre goes back to zero and the box, 3 high,
    // reaches from the road up to 3.
    Collider& target = AddTarget(bottle, {2.2f, 3.0f, 1.2f}).SetCenter({});
    // Has to follow AddTarget, which puts the object on the default layer.
    bottle.SetLayer(Layers::kTarget);
    bottle.Add<BlobShadow>(1.1f);
    AddLiquid(AddAnimatedModel(bottle, "Bottle", "Hover").Child("Liquid"));
    WorldText& count = AddTrackText(bottle, "", {0.0f, -0.95f, -1.4f}, 1.1f);
    count.Object().Add<PotionHeader>()._tmp = count;

    auto& potion = bottle.Add<CollectiblePotion>();
    potion.onHit.Add(Playing("Bubble"));
    // Plays at the parent and not at the bottle, so the splash appears where the bottle was placed
    // even if the bottle has moved by then.
    potion.onFill.Add(Flourish(parent, "Pour", TrackEffect("Splash")));
    potion.onMove.Add(SwitchCollider(target, false));
    potion.onMove.Add(Hide(count.Object()));
    return potion;
}

// Puts together one lane and stores its parts in the cauldron's slots of the same index, where
// LetBarsGiveWay later finds them.
void AddLane(Cauldron& cauldron, int lane, MultiShotGateTextRemoteConfigHandler& shotTexts) {
    // Lane 1 is the middle one: lanes 0, 1 and 2 stand at x -3.1, 0 and 3.1.
    const Vector3 position = kRight * (kCauldronLaneSpacing * static_cast<float>(lane - 1));
    SceneObject& gate = AddAnimatedModel(cauldron.Object(), "CauldronLane", "CauldronLane", position);
    // Lane 0 is open from the start; the lanes after it are barred.
    gate.Child("Bars").SetActive(lane > 0);
    cauldron.animators[lane] = gate.Get<Animator>();
    cauldron.liquidGates[lane] = AddLiquid(gate.Child("Liquid"));
    cauldron.gatePercentageTexts[lane] = AddTrackText(gate, "% 0", {0.0f, 1.2f, -0.45f}, 0.9f);

    auto& wand = gate.AddChild("Wand", {0.0f, 3.4f, -0.1f}).SetActive(false).Add<WorldSprite>();
    wand.size = Vector2(2.1f);
    AddModel(wand.Object(), "track/Medallion");
    cauldron.renderers[lane] = wand;
    // The wand was made inactive above, so this sound waits until the wand is switched on.
    wand.Object().Add<AudioSource>(Sound("Unlock")).playWhenEnabled = true;

    AddTrackText(gate, Format("WAND +{0}", Cauldron::WandLevelsOf(lane)), {0.0f, 5.5f, -0.45f}, 0.6f,
                 kTrackGold)
        .maxWidth = 2.7f;
    shotTexts.objectsToHandleWithRemoteConfig.emplace_back(
        AddTrackText(gate, Format("x{0} SHOTS", Cauldron::ShotGroupsOf(lane)), {0.0f, 4.94f, -0.45f}, 0.48f)
            .Object());
}

/// A character that keeps running into a closed lane breaks through in the end, and gets nothing.
void LetBarsGiveWay(Cauldron& cauldron, Collider& trigger) {
    auto& bumps = cauldron.Object().Add<BumpCounter>();
    cauldron.onPushBackPlayer.Add(bumps, &BumpCounter::Bump);
    cauldron.onPushBackPlayer.Add(Playing("Chain"));
    // The zone spans the whole road, so it must be switched off for the character to get past.
    bumps.onGiveWay.Add(SwitchCollider(trigger, false));
    bumps.onGiveWay.Add(Flourish(cauldron.Object(), "Stone", TrackEffect("Dust")));
    // The slots are read when the event fires, by which time the lanes must have filled them.
    // Shrink only returns an action, hence the second pair of brackets that runs it at once.
    bumps.onGiveWay.Add(cauldron, [&cauldron] {
        for (const auto& animator : cauldron.animators) animator->SetTrigger("Break");
        for (const auto& liquid : cauldron.liquidGates) Shrink(liquid->Object())();
        for (const auto& text : cauldron.gatePercentageTexts) Shrink(text->Object())();
        for (const auto& wand : cauldron.renderers) Shrink(wand->Object())();
    });
}

} // namespace

PotionFreeHandler& AddCaptiveBottle(SceneObject& parent) {
    CollectiblePotion& potion = AddBottle(parent);
    SceneObject& bottle = potion.Object().SetLocalScale(kCaptiveScale);
    // With its collider off the bottle takes no hits, so its count would tell the player nothing
    // and is hidden too.
    bottle.Get<Collider>().SetEnabled(false);
    bottle.FindInChildren<PotionHeader>()->Object().SetActive(false);
    auto& handler = bottle.Add<PotionFreeHandler>();
    handler._collectiblePotion = potion;
    return handler;
}

void BuildBottle(SceneObject& piece, const DataNode&) {
    AddBottle(piece);
}

void BuildIceBottle(SceneObject& piece, const DataNode& data) {
    Obstacle& ice = AddObstacle(piece.AddChild("Ice"), HealthOf(data), {kIceWidth, 4.0f, 1.6f});
    AddBarrier(ice, Barrier::Ice, kIceWidth);
    PotionFreeHandler& captive = AddCaptiveBottle(piece);
    // Shooting the ice away fills the bottle, while ramming through it makes the bottle shrink
    // away unfilled.
    ice.onDestroy.Add(captive, &PotionFreeHandler::FillTheCup);
    ice.onMaxCollideAchieved.Add(Shrink(captive.Object()));
}

void BuildCauldron(SceneObject& piece, const DataNode& data) {
    Collider& trigger =
        AddZone(piece, {4.0f * kRoadHalfWidth, 4.0f, 0.4f}).SetCenter({0.0f, 2.0f, kCauldronTriggerZ});
    piece.AddChild("BottleTarget", kForward * kBottleTargetZ).SetTag(Tags::kCauldron);
    piece.Add<AudioSource>(Sound("PowerUp"));
    SceneObject& model = AddModel(piece, "track/Cauldron");
    piece.Add<NearFade>(kCauldronClearFrom, kCauldronGoneAt);
    AddAura(piece, "Bubbles", kBrewPosition);

    auto& cauldron = piece.Add<Cauldron>();
    // The total grows with the number of lanes: at the default of 8 units, three lanes would need
    // 24.
    cauldron.totalFillAmount = Cauldron::kLaneCount * NumberOr(data, "unitsPerLane", kUnitsPerLane, 1, 1000);
    cauldron.liquidPumpTransform = model.Child("Pump");
    cauldron.pumpLiquid = AddLiquid(model.Child("Pump/Liquid"));
    cauldron.pipeLiquid = AddLiquid(model.Child("Pipe/Liquid"));
    cauldron.particles = {AddIdleEffect(piece, "track/Splash", kBrewPosition),
                          AddIdleEffect(piece, "track/Splash", kPumpPosition)};

    auto& shotTexts = piece.Add<MultiShotGateTextRemoteConfigHandler>();
    for (int lane = 0; lane < Cauldron::kLaneCount; ++lane) AddLane(cauldron, lane, shotTexts);
    LetBarsGiveWay(cauldron, trigger);
}

} // namespace Content
