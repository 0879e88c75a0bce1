#include "game/Gameplay/Boss/BossFightController.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/BossEvents.h"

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
    CallAfter(kCastDelay, [this] { TriggerWinAnim(); });
}

void BossFightController::TriggerWinAnim() {
    _animator->SetTrigger(Cast);
}

} // namespace Korvale::Game
