/*
 * Entering moves the camera to the pet and scales the panel up to full size, and leaving scales it
 * back to nothing. Both share one tween, so a quick exit replaces an entry that is still running.
 */
#include "game/StateMachine/PetInfoScreenState.h"

#include "framework/EventBus/EventBus.h"
#include "game/Events/PetEvents.h"
#include "game/Gameplay/Camera/CameraChange.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {
namespace {

constexpr float kScaleDuration = 0.15f;

} // namespace

void PetInfoScreenState::OnEnter() {
    CameraChange::Instance().OpenPetInfoView();
    ScalePanel(1.0f);
    onEnter();
    // Has to follow ScalePanel, which emits false itself, so that the last value sent on entry is
    // true.
    EventBus<PetInfoUIUpdateEvent>::Emit(this, {true});
}

void PetInfoScreenState::OnExit() {
    ScalePanel(0.0f);
    onExit();
}

void PetInfoScreenState::ScalePanel(float scale) {
    _scalerTween.Kill(true);
    _scalerTween = Tweens::Scale(*petInfoUI, scale, kScaleDuration);
    EventBus<PetInfoUIUpdateEvent>::Emit(this, {false});
}

} // namespace Korvale::Game
