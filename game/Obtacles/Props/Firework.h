#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A rocket that waits on a battery and, once fired, flies against its own forward axis into one target.
class Firework final : public Component {
public:
    std::vector<Ref<SceneObject>> fireworksUnderIt;
    Template collisionPartijleObj;
    int chosenFireworkIndex = 0;
    float speed = 0.0f;

    void Fire(float launchSpeed);

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<RigidBody> _rb;
    Ref<Collider> _collider;
};

} // namespace Korvale::Game
