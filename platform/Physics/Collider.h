#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

class RigidBody;

/// A shape that follows its object's pose and scale. Two enabled colliders make a contact when one is a
/// trigger, one has a rigid body and their layers may meet; both objects hear it. One that is switched off
/// or destroyed makes no further contact, not even an exit.
class Collider : public Component {
public:
    bool IsTrigger() const;
    Collider& SetTrigger(bool isTrigger);
    /// In the object's own space.
    Vector3 Center() const;
    Collider& SetCenter(Vector3 center);

    /// The rigid body on this object or the nearest ancestor, or null.
    RigidBody* AttachedBody() const;
    Bounds WorldBounds() const;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1.0f));

    Vector3 Size() const;
    void SetSize(Vector3 size);
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f);

    float Radius() const;
};

/// Upright in its object's space; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f);
};

} // namespace Platform
