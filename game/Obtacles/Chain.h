#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"

namespace Korvale::Game {

/// Chains that rattle at each hit and snap at the end.
class Chain final : public Component {
public:
    void OnHit(float percentage);
    void Break();

private:
    void OnEnabled() override;
    void OnDestroyed() override;

    Ref<Animator> _animator;
};

} // namespace Korvale::Game
