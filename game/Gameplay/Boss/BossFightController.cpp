/*
 * Stages the finishing spell: the cinematic event shows the figure with a copy of the current
 * wand, and the cast follows 1.5 seconds later. `Win` then emits the event on which `BossManager`
 * ends the fight.
 */
#include "game/Gameplay/Boss/BossFightController.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/BossEvents.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/Gameplay/Wand/Wand.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Game {
namespace {

constexpr float kCastDelay = 1.5f;

} // namespace

void BossFightController::Win() {
    EventBus<BossWinEvent>::Emit(this, {});
}

void BossFightController::OnEnabled() {
    _animator = Object().Get<Animator>();
    _subscriptions.Add<BossCinematicStartedEvent>(this, &BossFightController::OnBossPhaseStart);
}

void BossFightController::OnBossPhaseStart() {
    figure->SetActive(true);
    // A `PlayerShooter` must be found up the hierarchy and must hold a wand, since both are
    // dereferenced here.
    const Wand& wand = *Object().FindInParents<PlayerShooter>()->currentWand;
    Instantiate(wand.Object(), wandParent->Position(), wandParent->Rotation(), wandParent.Get());
    CallAfter(kCastDelay, [this] { TriggerWinAnim(); });
}

void BossFightController::TriggerWinAnim() {
    _animator->SetTrigger(Cast);
}

} // namespace Korvale::Game
