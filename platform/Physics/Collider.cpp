/*
 * Derives a collider's world shape from its own measures and its object's pose, and keeps its
 * proxy in the collider index while it is enabled. Setters and moves only mark the proxy; the
 * index reads the shape again at its next `Refresh`.
 */
#include "platform/Physics/Collider.h"

#include "platform/Physics/ColliderIndex.h"
#include "platform/Physics/RigidBody.h"

namespace Platform {

Collider::Collider() : _proxy(std::make_unique<Proxy>(*this)) {}

// Defined here because the header only declares `Proxy`.
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Invalidate();
    return *this;
}

Collider& Collider::SetCenter(Vector3 center) {
    _center = center;
    Invalidate();
    return *this;
}

RigidBody* Collider::AttachedBody() const {
    return Object().FindInParents<RigidBody>();
}

CollisionShape Collider::WorldShape() const {
    // Mirrored objects have negative scales; `Scaled` is promised none.
    CollisionShape shape = Scaled(glm::abs(Object().WorldScale()));
    shape.center = Object().TransformPoint(_center);
    shape.rotation = Object().Rotation();
    return shape;
}

void Collider::Invalidate() {
    ColliderIndex::Invalidate(*_proxy);
}

void Collider::OnEnabled() {
    ColliderIndex::Add(*_proxy);
}

void Collider::OnDisabled() {
    ColliderIndex::Remove(*_proxy);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Invalidate();
}

CollisionShape BoxCollider::Scaled(Vector3 scale) const {
    return {.halfSize = glm::abs(_size) * scale * 0.5f};
}

CollisionShape SphereCollider::Scaled(Vector3 scale) const {
    // A sphere cannot stretch, so the largest axis decides.
    return {.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z})};
}

CollisionShape CapsuleCollider::Scaled(Vector3 scale) const {
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // The half size is only the core between the caps: height 2 and radius 0.5 leave 0.5. A
    // capsule shorter than its caps becomes a sphere.
    return {.halfSize = kUp * std::max(_height * scale.y * 0.5f - radius, 0.0f), .radius = radius};
}

} // namespace Platform
