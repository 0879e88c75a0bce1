/*
 * Takes a chest from setup to one of two ends. `Init` sets health, payout and row; hits then lower
 * the health until `Die` pays the money, announces the row and has the object shrink away. Running
 * into an unopened chest instead pushes the character back, stops the shooting and completes the
 * level. The announced death lets chests further back bring in their health text.
 */
#include "game/Gameplay/Finish/Chest.h"

#include <algorithm>
#include <cstdint>

#include "framework/EventBus/EventBus.h"
#include "framework/GameParameters/GameParameterTable.h"
#include "game/Core/Levels.h"
#include "game/Core/SwitchCommand.h"
#include "game/Core/Tags.h"
#include "game/Gameplay/Collideables/CollideableVisualController.h"
#include "game/Gameplay/Finish/FinishManager.h"
#include "game/Gameplay/Finish/RangeParameter.h"
#include "game/Gameplay/Managers/CustomHapticController.h"
#include "game/Gameplay/Managers/MoneyManager.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "platform/Core/Math.h"
#include "platform/Core/Random.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

/// Until this level the last row hardly yields, so that no boss is reached too early.
constexpr int kLastGuardedLevel = 15;
constexpr int kGuardDivisor = 4;
constexpr int kMostGuardedLoss = 2;

constexpr int kAllTexts = -1;
constexpr float kPunch = 0.05f;
constexpr float kPunchDuration = 0.2f;
constexpr float kCoinHeight = 1.5f;
constexpr float kShrinkDelay = 0.35f;
constexpr float kShrinkDuration = 0.3f;

/// How many rows ahead show their health.
int RowsWithText() {
    return GameParameterTable::ReadInt(Chest::CHEST_TEXT_TURN_ON_AMOUNT, kAllTexts);
}

} // namespace

// Must run before the first hit, because `_cvc` is fetched here and `OnHit` uses it.
void Chest::Init(int value, bool isLastChest, int index) {
    _cvc = Object().Get<CollideableVisualController>();
    _isLastChest = isLastChest;
    _index = index;
    health = value;
    chestCollided = false;
    _cvc->ChangeValueWithoutSign(static_cast<float>(health));

    // The upper end is exclusive, so the 1 evens out the draw: a base of 10 and a range of 3 give
    // 8 to 13.
    _moneyHeld = baseMoney + 1 + Random().Range(-randomMoneyRange, randomMoneyRange);
    // A valid parameter replaces the whole sum; `baseMoney` is not added to it.
    _moneyHeld = DrawFromRangeParameter(CHEST_MONEY_DROP_RANGE).value_or(_moneyHeld);

    const int rows = RowsWithText();
    if (rows == kAllTexts || index < rows) {
        textAnim->Restart();
    } else {
        textAnim->Object().SetActive(false);
    }
}

void Chest::OnHit(int damage) {
    const bool isGuarded = _isLastChest && LevelNumber() <= kLastGuardedLevel;
    // A guarded hit costs 1 or 2 health: damage 3 divides to 0 and is raised to 1, damage 20
    // divides to 5 and is cut to 2.
    const int loss = isGuarded ? std::clamp(damage / kGuardDivisor, 1, kMostGuardedLoss) : damage;
    health = std::max(Saturate(std::int64_t{health} - loss), 0);
    // Without `_isDead`, a further hit on an empty chest would pay again.
    if (health == 0 && !_isDead) Die();
    _cvc->ChangeValueWithoutSign(static_cast<float>(health));

    _punchScale.Kill(true);
    _punchScale = Tweens::PunchScale(*chestVisual, Vector3(kPunch), kPunchDuration);
}

void Chest::ScaleToZero() {
    Instantiate(puffParticle, Object().Position());
    Tweens::Scale(Object(), 0.0f, kShrinkDuration).OnComplete(*this, [this] { Destroy(Object()); });
}

void Chest::OnEnabled() {
    _subscriptions.Add(this, &Chest::OnCommand);
    _subscriptions.Add(this, &Chest::OnChestDied);
}

void Chest::OnTriggerEnter(Collider& other) {
    SceneObject& player = other.Object();
    if (chestCollided || !player.Has<Player>()) return;
    chestCollided = true;
    // `chestCollided` guards this chest alone. With the character's collider off, a neighbouring
    // chest can't start a second ending.
    other.SetEnabled(false);

    // Bound to nothing: a projectile that is still in the air may destroy the chest meanwhile.
    player.Get<PlayerRunController>().PushBack(
        [] { CompleteLevel(FinishManager::Instance().isPassedFinishLine); }, true);
    player.Get<PlayerShooter>().SetEnabled(false);
    if (const auto* successHaptic = Object().Find<CustomHapticController>()) successHaptic->PlayHaptic();
}

void Chest::OnChestDied(Sender, const ChestDiedEvent& event) {
    if (textAnim->Object().IsActiveSelf()) return;
    const int rows = RowsWithText();
    // With 3 rows, a death in row 2 brings in the text of rows up to 4, since 4 - 2 is still below
    // 3.
    if (rows == kAllTexts || _index - event.index >= rows) return;
    textAnim->Object().SetActive(true);
    textAnim->Restart();
}

void Chest::OnCommand(Sender, const CommandEvent& command) {
    if (const auto isOn = ReadSwitchCommand(command, {CHEST_RENDER_COMMAND})) chestRenderer->SetActive(*isOn);
}

void Chest::Die() {
    _isDead = true;
    EventBus<ChestDiedEvent>::Emit(this, {_index});
    const auto money = static_cast<float>(_moneyHeld);
    MoneyManager::Instance().UpdateMoneyCollectedOnLevel(money);

    Object().Get<Animator>().SetTrigger(Open);
    // Otherwise the opened chest could still end the level while it waits to shrink.
    Object().Get<Collider>().SetEnabled(false);
    const Vector3 position = Object().Position();
    floatingMoney.Spawn(position + kUp * floatingMoneyOffsetY, money, FindWithTag(Tags::kPlayer));
    _cvc->HideValueText();
    // The object is destroyed about 0.65 seconds after death: 0.35 of waiting, then 0.3 of
    // shrinking.
    CallAfter(kShrinkDelay, [this] { ScaleToZero(); });
    Instantiate(coinParticle, position + kUp * kCoinHeight);
    openingSound->Play();
}

} // namespace Korvale::Game
