#pragma once

#include "platform/Scene/SceneObject.h"

namespace Platform {

/// Lets physics move an object. With trigger colliders only, it flies by its velocity through everything;
/// with a solid one it is debris, which falls, tumbles and bounces on the solid colliders it may meet.
/// A kinematic body is moved by others alone, but still makes contacts.
class RigidBody final : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;

    bool IsKinematic() const;
    RigidBody& SetKinematic(bool isKinematic);
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    /// Forces act for the next physics step.
    void AddForce(Vector3 force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint);
    /// Away from `center`, falling to nothing at `radius`.
    void AddExplosionForce(float force, Vector3 center, float radius);
};

} // namespace Platform
