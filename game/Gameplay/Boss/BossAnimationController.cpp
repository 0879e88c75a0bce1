/*
 * Plays the villain's exit as a timed sequence started by `VanishEvent`: the animation trigger,
 * the smoke, the removal, then the event that makes `BossManager` show the boss.
 */
#include "game/Gameplay/Boss/BossAnimationController.h"

#include <utility>

#include "framework/EventBus/EventBus.h"
#include "game/Events/BossEvents.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Time/Scheduler.h"

namespace Korvale::Game {
namespace {

constexpr float kSmokeDelay = 1.2f;
constexpr float kVanishDelay = 0.35f;

} // namespace

void BossAnimationController::OnEnabled() {
    _subscriptions.Add<VanishEvent>(this, &BossAnimationController::Vanish);
}

void BossAnimationController::Vanish() {
    // Sets the flag and tests its old value in one step, so a repeated event cannot start a second
    // routine.
    if (std::exchange(isPlayed, true)) return;
    droskAnimator->SetTrigger("Tp");
    StartRoutine(ExitRoutine());
}

Routine BossAnimationController::ExitRoutine() {
    co_await Seconds(kSmokeDelay);
    smoke->Play();
    // The smoke gets a head start to cover the removal, which comes 1.55 seconds after the
    // trigger.
    co_await Seconds(kVanishDelay);
    Destroy(droskAnimator->Object());
    EventBus<SwitchBossEvent>::Emit(this, {});
}

} // namespace Korvale::Game
