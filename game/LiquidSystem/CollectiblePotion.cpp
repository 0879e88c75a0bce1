/*
 * Counts hits on a bottle and sends it off once with what it holds. OnHit adds a unit and calls
 * Collect when the bottle is full, OnFrame calls it when the character is near, and _isPassed
 * keeps the two from both doing so. Collect announces the amount in a PotionCollectedEvent, and a
 * PotionHandlerEvent changes the capacity.
 */
#include "game/LiquidSystem/CollectiblePotion.h"

#include "framework/EventBus/EventBus.h"
#include "game/Core/Tags.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kCollectDistance = 3.0f;
constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.1f;

} // namespace

void CollectiblePotion::OnHit(int) {
    onHit();
    _punchTween.Kill(true);
    _currentFillAmount = std::min(_currentFillAmount + 1, maxFillAmount);
    // The unit is counted first, so the event carries the full amount.
    if (_currentFillAmount == maxFillAmount && !_isPassed) Collect();

    _liquid->SetFillAmountWithAnimation(static_cast<float>(_currentFillAmount) /
                                        static_cast<float>(maxFillAmount));
    _punchTween = Tweens::PunchScale(Object(), Vector3(kPunch), kPunchDuration);
    if (_potionHeader) _potionHeader->UpdateHeader(_currentFillAmount, maxFillAmount);
}

void CollectiblePotion::SetupPotionHeader() {
    _potionHeader = Object().FindInChildren<PotionHeader>(Inactive::Include);
    if (_potionHeader) _potionHeader->Setup(maxFillAmount);
}

void CollectiblePotion::OnCreated() {
    _player = FindWithTag(Tags::kPlayer);
    _liquid = Object().FindInChildren<Liquid>();
    SetupPotionHeader();
}

void CollectiblePotion::OnEnabled() {
    _subscriptions.Add(this, &CollectiblePotion::OnPotionChanged);
}

void CollectiblePotion::OnFrame() {
    // An empty bottle is not collected, however near the character comes.
    if (_isPassed || _currentFillAmount == 0) return;
    // With the character at z 10, a bottle at z 13 or less goes.
    if (Object().Position().z <= _player->Position().z + kCollectDistance) Collect();
}

void CollectiblePotion::OnPotionChanged(Sender, const PotionHandlerEvent& event) {
    maxFillAmount = event.potion.amount;
    // The header was set up with the old capacity.
    SetupPotionHeader();
}

void CollectiblePotion::Collect() {
    onFill();
    _isPassed = true;
    EventBus<PotionCollectedEvent>::Emit(this, {Object(), _currentFillAmount});
    onMove();
}

} // namespace Korvale::Game
