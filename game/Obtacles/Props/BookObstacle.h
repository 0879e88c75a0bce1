#pragma once

#include "game/Obtacles/Props/FlyingObstacle.h"
#include "platform/Animation/Animator.h"

namespace Korvale::Game {

/// A spell book that takes wing when the character comes near.
class BookObstacle final : public FlyingObstacle {
public:
    static constexpr int Hit = Animator::Hash("Hit");
    static constexpr int Dead = Animator::Hash("Dead");

    Ref<Animator> bookAnimator;
    float triggerRange = 0.0f;

    void OnHit(int damage);
    void OnDie(int damage);

private:
    void OnFrame() override;
};

} // namespace Korvale::Game
