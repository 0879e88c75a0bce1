/*
 * Offers an advert for double shot and, once the shooter has that, for triple shot. A click only
 * emits a request that carries the matching Give method, and the shot is granted when that
 * callback runs. UpdateVisual picks the button to show, on enabling, every second, and whenever an
 * advert is ready or the wand state changes. Focus changes and granted shots both go through
 * StartGame, which pauses or resumes the run.
 */
#include "game/UI/DoubleTripleShootRV.h"

#include "framework/EventBus/EventBus.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "game/Core/Adverts.h"
#include "game/Core/Levels.h"
#include "game/Gameplay/Managers/GamePauseManager.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {
namespace {

constexpr int kFirstLevelWithOffers = 4;
constexpr float kRefreshInterval = 1.0f;

// Runs on every refresh, so a button that is already showing has its trigger set again.
void ShowOffer(Button& button, bool isOffered) {
    button.Object().SetActive(isOffered);
    if (isOffered) button.Object().Get<Animator>().SetTrigger(DoubleTripleShootRV::Open);
}

} // namespace

void DoubleTripleShootRV::GiveDoubleShoot() {
    // The run may still be paused if the advert took the focus, so it is resumed before the shot
    // is granted.
    StartGame(true);
    shooter->SetDoubleShoot();
}

void DoubleTripleShootRV::GiveTripleShoot() {
    StartGame(true);
    shooter->SetTripleShoot();
}

void DoubleTripleShootRV::StartGame(bool start) {
    gameIsPaused = !start;
    GamePauseManager::Instance().PauseGameInPlay(!start);
}

void DoubleTripleShootRV::OnEnabled() {
    doubleShootButton->onClick.Add(this, &DoubleTripleShootRV::OnDoubleShootClicked);
    tripleShootButton->onClick.Add(this, &DoubleTripleShootRV::OnTripleShootClicked);
    shooter->OnWandStateChanged.Add(this, &DoubleTripleShootRV::UpdateVisual);
    _subscriptions.Add<AdReadyEvent>(this, &DoubleTripleShootRV::UpdateVisual);
    // AdReadyEvent tells when an advert arrives, not when one is lost, so the offer is also
    // checked on a timer.
    CallRepeating(kRefreshInterval, kRefreshInterval, [this] { UpdateVisual(); });
    UpdateVisual();
}

void DoubleTripleShootRV::OnDisabled() {
    doubleShootButton->onClick.Remove(this, &DoubleTripleShootRV::OnDoubleShootClicked);
    tripleShootButton->onClick.Remove(this, &DoubleTripleShootRV::OnTripleShootClicked);
    shooter->OnWandStateChanged.Remove(this, &DoubleTripleShootRV::UpdateVisual);
    _subscriptions.Clear();
    // Without this the refresh would go on while disabled, and the next OnEnabled would add a
    // second one.
    CancelCalls();
}

void DoubleTripleShootRV::OnDoubleShootClicked() {
    EventBus<RewardedRequestedEvent>::Emit(
        this, {{this, &DoubleTripleShootRV::GiveDoubleShoot}, {}, {}, "Double Shoot RV"});
}

void DoubleTripleShootRV::OnTripleShootClicked() {
    EventBus<RewardedRequestedEvent>::Emit(
        this, {{this, &DoubleTripleShootRV::GiveTripleShoot}, {}, {}, "Triple Shoot RV"});
}

void DoubleTripleShootRV::UpdateVisual() {
    const bool canOffer =
        HasRewardedAd() && !shooter->IsTripleShoot() && LevelNumber() >= kFirstLevelWithOffers;
    // At most one button shows. From level 4 with an advert ready, the plain shot offers double,
    // double offers triple, and triple offers nothing.
    ShowOffer(*doubleShootButton, canOffer && !shooter->IsDoubleShoot());
    ShowOffer(*tripleShootButton, canOffer && shooter->IsDoubleShoot());
}

} // namespace Korvale::Game
