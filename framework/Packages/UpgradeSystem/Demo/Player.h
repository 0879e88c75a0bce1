#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::UpgradeSystem::Demo {

/// The cart of the kit's demo, which always drives the way it faces.
class Player final : public Component {
public:
    float Speed = 0.0f;
    /// Degrees a second.
    float AngularSpeed = 0.0f;

    float Size() const { return Object().LocalScale().x; }
    void SetSize(float size) { Object().SetLocalScale(size); }

    /// One frame's turn toward the direction, and then one frame's way forward.
    void MoveInDirection(Vector3 direction);
};

} // namespace Korvale::Varnel::UpgradeSystem::Demo
