#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// The character's finishing spell, played by the animator beside it.
class BossFightController final : public Component {
public:
    static constexpr int Cast = Animator::Hash("Cast");

    /// The character's body, which is only seen in the cinematic.
    Ref<SceneObject> figure;
    /// Where the figure holds the wand that the run ended with.
    Ref<SceneObject> wandParent;

    /// For the moment in the cast animation when the spell hits.
    void Win();

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnBossPhaseStart();
    void TriggerWinAnim();

    Ref<Animator> _animator;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
