/*
 * Makes one view live by raising its priority after lowering the last one's, driven by run and
 * boss events.
 */
#include "game/Gameplay/Camera/CameraChange.h"

#include "game/Events/BossEvents.h"
#include "game/Events/RunEvents.h"

namespace Korvale::Game {
namespace {

constexpr int kLivePriority = 10;

} // namespace

void CameraChange::Switch(int index) {
    // Looked up first, so that a bad index throws before any priority has changed.
    VirtualCamera& next = CameraAt(index);
    CameraAt(currentCameraIndex).priority = 0;
    currentCameraIndex = index;
    next.priority = kLivePriority;
}

void CameraChange::OnEnabled() {
    _subscriptions.Add<TappedToPlayEvent>(this, &CameraChange::OnTappedToPlay);
    _subscriptions.Add<FinishPassedEvent>(this, &CameraChange::OnFinishPassed);
    _subscriptions.Add<BossCinematicStartedEvent>(this, &CameraChange::OnBossCinematicStarted);
}

void CameraChange::OnFirstFrame() {
    // Clears whatever the scene set, so that only the start view ends up raised.
    for (const Ref<VirtualCamera>& camera : cameras) camera->priority = 0;
    OpenStartCamera();
}

} // namespace Korvale::Game
