#pragma once

#include "game/Obtacles/Props/FlyingObstacle.h"
#include "platform/Animation/Animator.h"

namespace Korvale::Game {

/// A fairy that flees with her potion at the first hit, and drops it when she is beaten.
class FairyObstacle final : public FlyingObstacle {
public:
    static constexpr int Fly = Animator::Hash("Fly");

    Ref<Animator> fairyAnimator;
    Ref<SceneObject> potion;

    void OnHit(int damage);
    void OnDie(int damage);

private:
    void OnFrame() override;
    void StartDisappearing();

    bool _gotHit = false;
};

} // namespace Korvale::Game
