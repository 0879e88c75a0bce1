#pragma once

#include <optional>

#include "platform/Core/Math.h"

namespace Platform {

/// Everything within `radius` of a box: with no box a sphere, with a line for a box a capsule.
struct CollisionShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;
    float radius = 0.0f;

    Bounds WorldBounds() const;
    /// False for a shape so large, far away or undefined that its arithmetic would be noise.
    bool IsSound() const;
    bool operator==(const CollisionShape&) const = default;
};

struct ShapeHit {
    /// Of the travel, in 0..1.
    float share = 0.0f;
    /// Out of the shape that was hit; zero when the two touched from the start.
    Vector3 normal;
};

bool Overlap(const CollisionShape& first, const CollisionShape& second);
/// Where `mover` first touches `target` as it moves by `travel`.
std::optional<ShapeHit> Sweep(CollisionShape mover, Vector3 travel, const CollisionShape& target);

} // namespace Platform
