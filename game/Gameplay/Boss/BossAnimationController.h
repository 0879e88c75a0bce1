#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// The villain's exit: it vanishes in a puff of smoke, once, and leaves the stage to the boss.
class BossAnimationController final : public Component {
public:
    Ref<ParticleSystem> smoke;
    /// Its object is destroyed, so it must not be this component's.
    Ref<Animator> droskAnimator;
    bool isPlayed = false;

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void Vanish();
    Routine ExitRoutine();

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
