/*
 * Builds the chests and the coins of a level out of colliders, models, texts and effects, and
 * wires them to the components that run them. A chest slot holds two complete chests, both
 * switched off, and a ChestParent and a seasonal controller that know them both. The slot's origin
 * floats above the road, so what belongs on the ground is moved down by the same height. Coins are
 * simpler: one trigger that looks for the player's layer.
 */
#include "content/Level/Treasure.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/Kit/IdleTween.h"
#include "content/Layers.h"
#include "content/Level/Effects.h"
#include "content/Level/Tables.h"
#include "game/CustomEventSystem/ChristmasEventVisualController.h"
#include "game/Gameplay/Collideables/CollectableMoney.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Finish/Chest.h"
#include "game/Gameplay/Finish/ChestParent.h"
#include "game/Gameplay/Managers/CustomHapticController.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Haptics.h"
#include "platform/Audio/Sound.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Rendering/BlobShadow.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/WorldText.h"
#include "platform/Scene/Layer.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

// How far a slot's origin lies above the road. BuildLoneChest raises the slot by it and AddChest
// lowers the box and the visual by it, so the two must use the same value.
constexpr float kSlotHeight = 0.5f;
/// As wide as the distance between two chests of a row, so that nothing slips through.
const Vector3 kChestSize{3.25f, 3.0f, 1.6f};
/// Beyond three rows the numbers would run into each other.
constexpr float kHealthTextRange = 37.0f;
constexpr float kTextPopDuration = 0.3f;
constexpr float kCoinReach = 0.9f;
constexpr Color kMoneyColor = Color::Hex(0xFFD23E);

// Hangs the health number in front of the chest and registers it with the chest's visual
// controller, then returns the tween that pops it up, for the caller to store.
TweenAnimation& AddHealthText(SceneObject& chest) {
    SceneObject& object = chest.AddChild("Health", {0.0f, 1.75f, -0.6f});
    auto& text = object.Add<WorldText>();
    text.fontSize = 1.15f;
    text.outlineWidth = 0.14f;
    text.visibleRange = kHealthTextRange;
    // 3.25 - 0.4 = 2.85, a little narrower than the chest, so that a long number does not touch
    // its neighbour's.
    text.maxWidth = kChestSize.x - 0.4f;
    chest.Add<CollideableVisualController>().valueText = text;

    return Kit::AddIdleTween(object, [](SceneObject& self) {
        // The scale is set to zero before the tween is made, so the number grows from nothing;
        // OutBack carries it slightly past full size before it settles.
        return Tweens::Scale(self.SetLocalScale(0.0f), 1.0f, kTextPopDuration).SetEase(Ease::OutBack);
    });
}

Chest& AddChest(SceneObject& slot, std::string name, std::string_view model) {
    // Static, so the effect templates are made on the first call and shared by the chests that
    // follow.
    static const Template kPuff = EffectTemplate("run/Puff");
    static const Template kCoins = EffectTemplate("run/CoinShower");

    SceneObject& object = slot.AddChild(std::move(name));
    // The centre is 3.0 * 0.5 - 0.5 = 1.0 above the slot. With the slot 0.5 above the road, the
    // box reaches from 0 to 3 above it.
    object.Add<BoxCollider>(kChestSize).SetTrigger(true).SetCenter(kUp * (kChestSize.y * 0.5f - kSlotHeight));
    object.Add<CustomHapticController>().presetType = HapticPreset::Success;
    // The model and the shadow hang below the slot's origin, which puts them on the road.
    SceneObject& visual = object.AddChild("Visual", kUp * -kSlotHeight);
    visual.Add<BlobShadow>(1.6f);

    auto& chest = object.Add<Chest>();
    chest.chestVisual = visual;
    chest.chestRenderer = AddModel(visual, model).SetName("Model");
    chest.textAnim = AddHealthText(object);
    chest.openingSound = object.Add<AudioSource>(Sound("ChestOpen"));
    chest.baseMoney = Tables::Chests().baseMoney;
    chest.randomMoneyRange = Tables::Chests().randomMoneyRange;
    chest.puffParticle = kPuff;
    chest.coinParticle = kCoins;
    chest.floatingMoney = {.color = kMoneyColor, .fontSize = 1.2f};
    chest.floatingMoneyOffsetY = 2.4f;
    object.Add<Animator>("run/Chest");
    return chest;
}

// Both chests are built in full whatever the season, and both start inactive. The seasonal
// controller gets them as two opposite groups, so a chest missing from its group would stay
// hidden.
void BuildChestSlot(SceneObject& slot) {
    auto& parent = slot.Add<ChestParent>();
    parent.chestNormal = AddChest(slot, "Chest", "chests/Chest");
    parent.chestXmas = AddChest(slot, "SeasonalChest", "chests/SeasonalChest");
    auto& season = slot.Add<ChristmasEventVisualController>();
    season.christmasObjects = {parent.chestXmas->Object().SetActive(false)};
    season.defaultObjects = {parent.chestNormal->Object().SetActive(false)};
}

} // namespace

Template ChestTemplate() {
    return {"ChestSlot", BuildChestSlot};
}

void BuildLoneChest(SceneObject& piece, int health) {
    // The piece stands on the road while a chest slot expects to float above it, hence the lift.
    // The health goes to the slot's ChestParent and not to either chest, since the choice between
    // them is still open.
    piece.AddChild(ChestTemplate()).SetLocalPosition(kUp * kSlotHeight).Get<ChestParent>().loneHealth =
        health;
}

void BuildCoin(SceneObject& coin, int value) {
    static const Template kSparkle = SoundEffect("run/CoinSparkle", "Coin");
    static const Template kPuff = EffectTemplate("run/CoinPuff");

    coin.SetLayer(Layers::kZone);
    coin.Add<SphereCollider>(kCoinReach).SetTrigger(true);
    // Kinematic, so that gravity and collisions do not move the coin.
    coin.Add<RigidBody>().SetKinematic(true);
    coin.Add<BlobShadow>(0.45f);
    AddModel(coin, "chests/Coin").SetName("Model");
    coin.Add<Animator>("run/Coin");

    auto& money = coin.Add<CollectableMoney>();
    money.SetValue(value);
    // The trigger itself is on the zone layer; this mask names the player's layer as the one that
    // collects.
    money.moneyCollectorLayer = LayerMask::Of({Layers::kPlayer});
    money.floatingMoney = {.color = kMoneyColor, .fontSize = 0.45f, .lifetime = 0.6f, .rise = 0.7f};
    money.yOffset = 1.2f;
    money.collectibleParticle = kSparkle;
    money.puffParticle = kPuff;
}

Template CoinTemplate(int value) {
    // The value is copied into the lambda, because the template may be used long after this call
    // has returned.
    return {"Coin", [value](SceneObject& coin) { BuildCoin(coin, value); }};
}

} // namespace Content
