#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

class PlayerRunController;

/// A plant that pulls the character to its middle and roots it there for a while.
class VineTrap final : public Component {
public:
    static constexpr int Hit = Animator::Hash("Hit");

    float rootTime = 3.0f;
    Ref<SceneObject> vineVFX;

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Root(Ref<PlayerRunController> runner);

    Ref<Animator> _animator;
    bool _hasCaught = false;
};

} // namespace Korvale::Game
