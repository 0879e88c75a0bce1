#include "platform/Physics/CollisionShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/Physics/BulletMath.h"

namespace Platform {

namespace {

constexpr float kWorldLimit = 1.0e6f;
/// Shapes this close are touching.
constexpr float kSkin = 1.0e-3f;
constexpr int kMaxAdvances = 24;

/// The shortest way from the point to the shape's box.
Vector3 GapToBox(Vector3 point, const CollisionShape& shape) {
    const Vector3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    return shape.rotation * (glm::clamp(local, -shape.halfSize, shape.halfSize) - local);
}

/// The shortest way from the first shape's box to the second's; zero when they meet.
Vector3 GapBetweenBoxes(const CollisionShape& first, const CollisionShape& second) {
    if (first.halfSize == Vector3()) return GapToBox(first.center, second);
    if (second.halfSize == Vector3()) return -GapToBox(second.center, first);

    btBoxShape firstBox({1.0f, 1.0f, 1.0f});
    btBoxShape secondBox({1.0f, 1.0f, 1.0f});
    firstBox.setImplicitShapeDimensions(ToBullet(first.halfSize));
    secondBox.setImplicitShapeDimensions(ToBullet(second.halfSize));
    const Vector3 apart = second.center - first.center;
    btGjkEpaSolver2::sResults closest{};
    const bool areApart =
        btGjkEpaSolver2::Distance(&firstBox, ToBullet(first.rotation, {}), &secondBox,
                                  ToBullet(second.rotation, apart), ToBullet(-apart), closest);
    return areApart ? FromBullet(closest.witnesses[1] - closest.witnesses[0]) : Vector3();
}

} // namespace

Bounds CollisionShape::WorldBounds() const {
    Vector3 reach(radius);
    if (halfSize != Vector3()) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    }
    return {center - reach, center + reach};
}

bool CollisionShape::IsSound() const {
    const Vector3 reach = glm::abs(center) + halfSize + radius;
    return reach.x + reach.y + reach.z + glm::dot(rotation, rotation) < kWorldLimit;
}

bool Overlap(const CollisionShape& first, const CollisionShape& second) {
    // Wider than a sweep's, so that a body left where a sweep stopped it still touches.
    return glm::length(GapBetweenBoxes(first, second)) <= first.radius + second.radius + 2.0f * kSkin;
}

// Convex shapes cannot touch before the mover has crossed the plane that separates them now.
std::optional<ShapeHit> Sweep(CollisionShape mover, Vector3 travel, const CollisionShape& target) {
    const Vector3 start = mover.center;
    ShapeHit hit;
    for (int i = 0; i < kMaxAdvances; ++i) {
        const Vector3 gap = GapBetweenBoxes(mover, target);
        const float length = glm::length(gap);
        const float distance = length - mover.radius - target.radius;
        if (distance <= kSkin) return hit;

        hit.normal = -gap / length;
        const float approach = -glm::dot(travel, hit.normal);
        if (approach <= 0.0f) break;
        hit.share += distance / approach;
        if (hit.share > 1.0f) break;
        mover.center = start + travel * hit.share;
    }
    return std::nullopt;
}

} // namespace Platform
