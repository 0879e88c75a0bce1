#pragma once

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A trigger that closes a door elsewhere when the character steps on it.
class DestroyOther final : public Component {
public:
    /// Carries the animator.
    Ref<SceneObject> otherObject;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Korvale::Game
