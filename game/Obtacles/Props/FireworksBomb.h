#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

class Bullet;

/// A keg of fireworks whose blast hits everything around it, in two waves.
class FireworksBomb final : public Component {
public:
    static constexpr int Hit = Animator::Hash("Hit");
    static constexpr int AnimSpeed = Animator::Hash("AnimSpeed");

    Ref<SceneObject> fireworks;
    /// Hits of the second wave.
    int damage = 0;
    /// In the world, not in the bomb's own space.
    Vector3 center;
    float radius = 0.0f;
    Ref<Bullet> bullet;

    void PlayCustomAnim(float percentage);
    void Explosion();

private:
    void OnCreated() override;
    Routine ExplosionRoutine();
    void HitEverythingAround(int hits) const;

    Ref<Animator> _animator;
    bool isHitBefore = false;
};

} // namespace Korvale::Game
