#pragma once

#include <memory>

#include "platform/Scene/SceneObject.h"

namespace Platform {

class Debris;

/// Lets physics move an object. With trigger colliders only, it flies by its velocity through everything;
/// with a solid one it is debris, which falls, tumbles and bounces on the solid colliders without a body
/// that it may meet, and makes no contacts. A kinematic body is moved by others alone, but still makes them.
///
/// What others move touches everything on its way, unless it jumps: further than anything could travel in
/// the time, or from within a contact's notice, as through a portal.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1.0f;
    bool useGravity = true;

    bool IsKinematic() const { return _isKinematic; }
    RigidBody& SetKinematic(bool isKinematic);
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);

    /// Forces act for the next physics step.
    void AddForce(Vector3 force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint);
    /// Away from `center`, falling to nothing at `radius`.
    void AddExplosionForce(float force, Vector3 center, float radius);

    /// What physics moved it by in the last step.
    Vector3 Travel() const { return _travel; }
    bool IsDebris() const { return _debris != nullptr; }

    /// For physics: moves every free body by one step.
    static void MoveAll();
    /// For physics: has them drawn that share of a step behind where they are.
    static void DrawAllBehind(float share);

private:
    friend class ContactHalt;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Joins or leaves the bodies that physics moves.
    void Reconsider();
    void Push();
    void FollowDebris();
    Collider* FindSolid() const;

    Vector3 _velocity;
    Vector3 _force;
    Vector3 _torque;
    Vector3 _travel;
    bool _isKinematic = false;
    bool _isExamined = false;
    std::unique_ptr<Debris> _debris;
    Roster<RigidBody>::Seat _seat;
};

} // namespace Platform
