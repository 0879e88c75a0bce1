#pragma once

#include <memory>

#include "platform/Physics/CollisionShape.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

class RigidBody;
struct Proxy;

/// A shape that follows its object's pose and scale. Two enabled colliders make a contact when one is a
/// trigger, one has a rigid body and their layers may meet; both objects hear it, first the one whose
/// collider was enabled earlier. One that is switched off or destroyed makes no further contact, not even
/// an exit.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger);
    /// In the object's own space.
    Vector3 Center() const { return _center; }
    Collider& SetCenter(Vector3 center);

    /// The rigid body on this object or the nearest ancestor, or null.
    RigidBody* AttachedBody() const;
    CollisionShape WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

protected:
    /// The half size and radius at a scale that is nowhere negative.
    virtual CollisionShape Scaled(Vector3 scale) const = 0;
    /// Has physics look at this collider again.
    void Invalidate();

private:
    friend class RigidBody;

    void OnEnabled() final;
    void OnMoved() final { Invalidate(); }
    void OnDisabled() final;

    Vector3 _center;
    bool _isTrigger = false;
    std::unique_ptr<Proxy> _proxy;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1.0f)) : _size(size) {}

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    CollisionShape Scaled(Vector3 scale) const override;

    Vector3 _size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }

private:
    CollisionShape Scaled(Vector3 scale) const override;

    float _radius;
};

/// Upright in its object's space; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f) : _radius(radius), _height(height) {}

private:
    CollisionShape Scaled(Vector3 scale) const override;

    float _radius;
    float _height;
};

} // namespace Platform
