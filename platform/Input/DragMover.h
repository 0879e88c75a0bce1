#pragma once

#include <optional>

#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"

namespace Platform {

/// While enabled, carries its object under the finger that has selected it, level with where it stood.
class DragMover final : public Component {
public:
    /// How high above that level it is carried.
    float lift = 0.0f;
    /// The world box that it is kept in.
    std::optional<Bounds> limits;

    /// Takes hold of the object at a world point on it.
    void Grab(Vector3 point);
    /// Brings the held point onto the finger's ray.
    void Follow(Ray ray);
    void Release() { _hold.reset(); }
    /// Lets go, and puts the object back where it was taken from.
    void Cancel();

private:
    struct Hold {
        Vector3 home;
        /// From the object to the held point.
        Vector3 grip;
        /// None until the finger has moved.
        std::optional<Vector3> carriedTo;
    };

    void OnLateFrame() override;
    void OnDisabled() override { Release(); }

    std::optional<Hold> _hold;
};

} // namespace Platform
