/*
 * Turns animation events from the bus into calls on the animator of the same object. The sender is
 * ignored, so every enabled hand reacts to the same request, and one event drives both hands
 * alike.
 */
#include "game/Gameplay/Player/HandAnimation.h"

#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void HandAnimation::OnCreated() {
    _animator = Object().Get<Animator>();
}

void HandAnimation::OnEnabled() {
    // No event type is named in these calls, because the parameter of each handler tells which
    // event it takes.
    _subscriptions.Add(this, &HandAnimation::OnTrigger);
    _subscriptions.Add(this, &HandAnimation::OnSetFloat);
    _subscriptions.Add(this, &HandAnimation::OnSetInt);
    _subscriptions.Add(this, &HandAnimation::OnSetBool);
}

void HandAnimation::OnTrigger(Sender, const TriggerAnimationEvent& event) {
    _animator->SetTrigger(event.hash);
}

void HandAnimation::OnSetFloat(Sender, const SetFloatAnimationEvent& event) {
    _animator->SetFloat(event.hash, event.value);
}

void HandAnimation::OnSetInt(Sender, const SetIntAnimationEvent& event) {
    _animator->SetInt(event.hash, event.value);
}

void HandAnimation::OnSetBool(Sender, const SetBoolAnimationEvent& event) {
    _animator->SetBool(event.hash, event.value);
}

} // namespace Korvale::Game
