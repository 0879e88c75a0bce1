/*
 * Runs the boss area from the player's arrival to the win screen. Arrival stops the player and
 * emits the cinematic event, which leads through `BossFightController` to `BossWinEvent`; the boss
 * itself appears separately, on `SwitchBossEvent`. The stored number of wins picks the variants,
 * so it is raised only at the very end, after the boss has been shown and beaten.
 */
#include "game/Gameplay/Boss/BossManager.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "framework/EventBus/EventBus.h"
#include "game/Core/ObjectLists.h"
#include "game/Events/BossEvents.h"
#include "game/Gameplay/Player/Player.h"
#include "game/Gameplay/Player/PlayerRunController.h"
#include "game/Gameplay/Player/PlayerShooter.h"
#include "game/UI/Offers/BossPetPopUp.h"
#include "platform/Core/Math.h"
#include "platform/Time/Scheduler.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kRunInTime = 1.0f;
constexpr float kTakePlaceDuration = 0.5f;
constexpr float kWinScreenDelay = 3.0f;

} // namespace

void BossManager::OnEnabled() {
    _subscriptions.Add<SwitchBossEvent>(this, &BossManager::SwitchBoss);
    _subscriptions.Add<BossWinEvent>(this, &BossManager::OnBossEnd);
}

void BossManager::OnFirstFrame() {
    // Everything is hidden first, so that just the chosen road and buildings remain.
    SetAllActive(Roads, false);
    SetAllActive(Buildings, false);
    ShowCurrentOf(Roads);
    ShowCurrentOf(Buildings);
}

void BossManager::OnTriggerEnter(Collider& other) {
    // The player test comes first, so another collider cannot use up the flag. The objects below
    // are hidden whatever collider enters.
    if (other.Object().Has<Player>() && !std::exchange(_hasArrived, true))
        StartRoutine(Arrive(other.Object()));
    SetAllActive(objectToHidesWhenCollide, false);
}

void BossManager::SwitchBoss() {
    ShowCurrentOf(bosses);
}

void BossManager::OnBossEnd() {
    for (const Ref<ParticleSystem>& effect : ps) effect->Play();
    for (const Ref<Animator>& animator : anims) animator->SetTrigger("Die");
    animation->clip = animationClip;
    animation->Play();
    CallAfter(kWinScreenDelay, [this] { WinScreen(); });
}

void BossManager::WinScreen() {
    keepEgPopUp->Get<BossPetPopUp>().Handle(true);
    CountBoss();
}

void BossManager::CountBoss() {
    SetPassedBossAmount(Saturate(std::int64_t{PassedBossAmount()} + 1));
}

void BossManager::ShowCurrentOf(const std::vector<Ref<SceneObject>>& variants) const {
    if (variants.empty())
        throw std::logic_error("BossManager needs at least one boss, one road and one set of buildings.");
    // The variants repeat, each list by its own length: after 4 wins, 3 bosses give index 1 and 2
    // roads give index 0. An empty list is refused above because it would mean division by zero.
    variants[static_cast<std::size_t>(PassedBossAmount()) % variants.size()]->SetActive(true);
}

Routine BossManager::Arrive(Ref<SceneObject> player) {
    // Shooting stops at once, but the character runs on for a second. The run controller is
    // switched off before the tweens, so that the two do not both move the character.
    player->Get<PlayerShooter>().SetEnabled(false);
    co_await Seconds(kRunInTime);
    player->Get<PlayerRunController>().SetEnabled(false);
    Tweens::Move(*player, playerBossTransform->Position(), kTakePlaceDuration);
    Tweens::Rotate(*player, kCinematicAngles, kTakePlaceDuration);
    // Sent as the tweens start, not when they end, so the cinematic overlaps the half second of
    // taking position.
    EventBus<BossCinematicStartedEvent>::Emit(this, {});
}

} // namespace Korvale::Game
