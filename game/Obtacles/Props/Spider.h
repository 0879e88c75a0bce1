#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/TweenAnimation.h"

namespace Korvale::Game {

/// A spider that dangles over the track and drops into the way when the character comes near.
class Spider final : public Component {
public:
    static constexpr int Drop = Animator::Hash("Drop");

    /// The model, which carries the animator.
    Ref<SceneObject> spider;
    Ref<SceneObject> dropPos;
    Ref<TweenAnimation> droppingAnimation;
    Ref<SceneObject> healthLabel;
    float triggerRange = 20.0f;

    void ScaleToZero();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> _player;
    bool _isTriggered = false;
};

} // namespace Korvale::Game
