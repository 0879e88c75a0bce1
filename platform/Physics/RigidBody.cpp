/*
 * Moves the bodies that are enabled and not kinematic, which sit in `freeBodies`. A body with a
 * solid collider of its own is handed to `Debris` and follows Bullet; one without flies straight
 * on by its velocity. Forces gather between steps and are spent in `Push`. `_travel` keeps the
 * last step's movement, for contacts and for drawing. Whatever changes a body's standing goes
 * through `Reconsider`, which starts it afresh.
 */
#include "platform/Physics/RigidBody.h"

#include "platform/Physics/Collider.h"
#include "platform/Physics/Debris.h"
#include "platform/Physics/Physics.h"
#include "platform/Time/Time.h"

namespace Platform {

namespace {

constexpr float kLeastMass = 0.001f;

Roster<RigidBody> freeBodies;

// One bad component spoils the dot product, so a single test covers the whole vector. Finite
// values whose squares overflow also become zero.
Vector3 FiniteOrZero(Vector3 vector) {
    return std::isfinite(glm::dot(vector, vector)) ? vector : Vector3();
}

} // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

RigidBody& RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return *this;
    _isKinematic = isKinematic;
    _velocity = _force = _torque = {};
    // A disabled body is left alone here, since `OnEnabled` will reconsider it.
    if (IsActiveAndEnabled()) Reconsider();
    return *this;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (!_isKinematic) _velocity = FiniteOrZero(velocity);
}

void RigidBody::AddForce(Vector3 force) {
    if (!_isKinematic) _force += FiniteOrZero(force);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint) {
    AddForce(force);
    if (!_isKinematic) _torque += FiniteOrZero(glm::cross(worldPoint - Object().Position(), force));
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius) {
    const Vector3 away = Object().Position() - center;
    // Falls off evenly: with radius 10, a body 4 away gets 0.6 of the force, and from 10 on none.
    // Without a radius the force is full everywhere.
    const float share = radius > 0.0f ? Clamp01(1.0f - glm::length(away) / radius) : 1.0f;
    // The blast meets the side that faces it, which sets the body tumbling.
    const Collider* solid = FindSolid();
    // With no solid the bounds shrink to the object's position, so the force has no arm and gives
    // no twist.
    const Bounds bounds = solid ? solid->WorldBounds() : Bounds{Object().Position(), Object().Position()};
    AddForceAtPosition((away == Vector3() ? kUp : Normalized(away)) * force * share,
                       glm::clamp(center, bounds.min, bounds.max));
}

void RigidBody::MoveAll() {
    // Every body is pushed before the world steps, as the pushes supply the velocities and the
    // ground for that step.
    freeBodies.ForEach([](RigidBody& body) { body.Push(); });
    if (!Debris::StepAll()) return;
    freeBodies.ForEach([](RigidBody& body) {
        if (body._debris) body.FollowDebris();
    });
}

void RigidBody::DrawAllBehind(float share) {
    freeBodies.ForEach([share](RigidBody& body) { body.Object().SetDrawOffset(-body._travel * share); });
}

void RigidBody::OnEnabled() {
    Reconsider();
}

void RigidBody::OnDisabled() {
    Reconsider();
}

void RigidBody::Reconsider() {
    _debris.reset();
    _isExamined = false;
    _travel = {};
    Object().SetDrawOffset({});
    // Their proxies hold the body they belong to and have to be read again.
    for (Collider* collider : Object().FindAllInChildren<Collider>()) collider->Invalidate();

    if (IsActiveAndEnabled() && !_isKinematic) {
        freeBodies.Join(*this, _seat);
    } else {
        freeBodies.Leave(_seat);
    }
}

void RigidBody::Push() {
    if (!std::exchange(_isExamined, true)) {
        if (Collider* solid = FindSolid()) _debris = std::make_unique<Debris>(Object(), *solid);
    }
    // A force acts for one step: 10 on a mass of 2 adds 5 times the step's length to the velocity.
    // The least mass keeps a mass of 0 from dividing by zero.
    const float stepByMass = Time::kPhysicsStep / std::max(kLeastMass, mass);
    _velocity += std::exchange(_force, {}) * stepByMass;
    const Vector3 twist = std::exchange(_torque, {}) * stepByMass;
    // Gravity is left to Bullet here. Adding it to the velocity would count it twice and keep a
    // resting piece awake.
    if (_debris) return _debris->Push(_velocity, twist, useGravity);

    if (useGravity) _velocity += Physics::kGravity * Time::kPhysicsStep;
    _travel = _velocity * Time::kPhysicsStep;
    if (_travel != Vector3()) Object().Translate(_travel);
}

void RigidBody::FollowDebris() {
    const Vector3 before = Object().Position();
    _velocity = _debris->PoseObject();
    // Measured from the object, since a bounce makes the way differ from velocity times step.
    _travel = FiniteOrZero(Object().Position() - before);
}

Collider* RigidBody::FindSolid() const {
    for (Collider* collider : Object().FindAllInChildren<Collider>()) {
        // A collider below this object may belong to another body further down, and is then not
        // ours to simulate.
        if (!collider->IsTrigger() && collider->IsEnabled() && collider->AttachedBody() == this)
            return collider;
    }
    return nullptr;
}

} // namespace Platform
