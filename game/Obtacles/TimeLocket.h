#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"

namespace Korvale::Game {

class PlayerShooter;

/// A clock that runs faster with every hit, and ages the wand by one level when it bursts.
class TimeLocket final : public Component {
public:
    static constexpr int AnimSpeed = Animator::Hash("speed");

    float speedAddition = 0.2f;

    void OnDamage(float percentage);
    void OnDie();

private:
    void OnCreated() override;

    float _speed = 1.0f;
    Ref<Animator> _animator;
    Ref<PlayerShooter> _shooter;
};

} // namespace Korvale::Game
