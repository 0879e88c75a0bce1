/*
 * Declares a component that listens while it is enabled and has one handler for each kind of
 * animator parameter: trigger, float, int and bool.
 */
#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "game/Events/AnimationEvents.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Passes the shooter's animation requests on to a hand's animator.
class HandAnimation final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnTrigger(Sender sender, const TriggerAnimationEvent& event);
    void OnSetFloat(Sender sender, const SetFloatAnimationEvent& event);
    void OnSetInt(Sender sender, const SetIntAnimationEvent& event);
    void OnSetBool(Sender sender, const SetBoolAnimationEvent& event);

    // Set in OnCreated() and used by the handlers without a null check, so the object must have an
    // Animator.
    Ref<Animator> _animator;
    // Filled in OnEnabled() and cleared in OnDisabled(), so a disabled hand ignores requests.
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
