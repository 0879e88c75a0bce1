/*
 * Simulates loose pieces with Bullet and carries the results back to their scene objects. For each
 * step, `Push` hands over velocity, twist and gravity and brings in the ground near the piece,
 * `StepAll` advances the one shared world, and `PoseObject` copies the new pose out. Pieces
 * collide with ground but not with each other. Each `Debris` shares ownership of the world, which
 * therefore goes with the last of them.
 */
#include "platform/Physics/Debris.h"

#include <map>

#include <btBulletDynamicsCommon.h>

#include "platform/Physics/BulletMath.h"
#include "platform/Physics/ColliderIndex.h"
#include "platform/Physics/Physics.h"
#include "platform/Time/Time.h"

namespace Platform {

namespace {

/// Bullet multiplies the values of the two bodies that meet.
constexpr float kRestitution = 0.55f;
constexpr float kFriction = 0.8f;
constexpr float kSpinDamping = 0.2f;
/// Radians and units a second.
constexpr float kMaxSpin = 10.0f;
constexpr float kMaxSpeed = 200.0f;
constexpr float kLeastHalfSize = 0.02f;
/// A piece that has fallen this low is left there.
constexpr float kAbyss = -500.0f;
/// Ground this near to a piece's way is known to Bullet.
constexpr float kGroundReach = 0.5f;
constexpr int kPoolSize = 256;

// A capsule stands along the shape's y axis, and its height leaves out the caps: radius 0.5 and
// `halfSize.y` 1 give height 2, or 3 from end to end. With no box the height is 0, which is a
// sphere.
std::unique_ptr<btConvexShape> MakeShape(const CollisionShape& shape) {
    if (shape.radius > 0.0f) {
        return std::make_unique<btCapsuleShape>(std::max(shape.radius, kLeastHalfSize),
                                                shape.halfSize.y * 2.0f);
    }
    return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfSize, kLeastHalfSize)));
}

// Keeps the direction: length 400 with a limit of 200 is scaled by 0.5. An infinite or undefined
// length gives zero.
Vector3 Limited(Vector3 vector, float limit) {
    const float length = glm::length(vector);
    if (!std::isfinite(length)) return {};
    return length > limit ? vector * (limit / length) : vector;
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

} // namespace

/// A piece of unit mass, or fixed ground, that is in a dynamics world for as long as it lives.
class Debris::Body {
public:
    enum class Kind { Piece, Ground };

    Body(btDynamicsWorld& world, const CollisionShape& shape, int layer, Kind kind)
        : _world(world), _shape(MakeShape(shape)), _rigid(Describe(shape, kind)) {
        // Layer and flags must be set before the body is added: adding it may already ask the
        // overlap filter, which reads the layer here, and would otherwise give the body the
        // world's gravity in place of its own.
        _rigid.setUserIndex(layer);
        _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
        if (kind == Kind::Piece) {
            // Half the thinnest extent: a box with half sizes 0.5, 0.1 and 0.3 gives 0.1. When a
            // piece moves further than that in one step, Bullet sweeps a sphere of half that
            // radius, so that it does not skip through thin ground.
            const float inner =
                std::max(kLeastHalfSize,
                         shape.radius + std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z}));
            _rigid.setCcdMotionThreshold(inner);
            _rigid.setCcdSweptSphereRadius(inner * 0.5f);
        }
        _world.addRigidBody(&_rigid);
    }

    ~Body() { _world.removeRigidBody(&_rigid); }

    btRigidBody& Rigid() { return _rigid; }

private:
    btRigidBody::btRigidBodyConstructionInfo Describe(const CollisionShape& shape, Kind kind) const {
        const float mass = kind == Kind::Piece ? 1.0f : 0.0f;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, _shape.get());
        _shape->calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform = ToBullet(shape.rotation, shape.center);
        info.m_restitution = kRestitution;
        info.m_friction = kFriction;
        info.m_angularDamping = kSpinDamping;
        return info;
    }

    btDynamicsWorld& _world;
    std::unique_ptr<btConvexShape> _shape;
    btRigidBody _rigid;
};

class Debris::World final : private btOverlapFilterCallback {
public:
    World() {
        _dynamics.setForceUpdateAllAabbs(false);
        _dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
        _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    }

    btDynamicsWorld& Dynamics() { return _dynamics; }

    void AddGroundWithin(const Bounds& bounds, int layer) {
        ColliderIndex::Refresh(ColliderIndex::Motion::Travel);
        _nearby.clear();
        ColliderIndex::Collect(bounds, {}, Physics::LayersMeeting(layer), _nearby);
        std::erase_if(_nearby,
                      [&](const Proxy* proxy) { return proxy->body || _ground.contains(proxy->id); });
        // `Collect` has no fixed order, and the order in which bodies are added can change how
        // Bullet resolves them.
        std::ranges::sort(_nearby, {}, &Proxy::id);
        for (const Proxy* proxy : _nearby) {
            _ground[proxy->id] = {
                proxy->collider, proxy, proxy->shape,
                std::make_unique<Body>(_dynamics, proxy->shape, proxy->layer, Body::Kind::Ground)};
        }
    }

    void Step() {
        // With 0 substeps Bullet takes exactly one step of the length given, without saving up
        // time.
        _dynamics.stepSimulation(Time::kPhysicsStep, 0);
        // What has changed is added anew when a piece comes near it.
        if (std::erase_if(_ground, [](const auto& entry) { return !entry.second.IsCurrent(entry.first); }) ==
            0)
            return;
        // A sleeping piece may have rested on ground that is now gone, and would hang in the air.
        // Once awake, its next `Push` fetches the ground around it again.
        for (int i = 0; i < _dynamics.getNumCollisionObjects(); ++i)
            _dynamics.getCollisionObjectArray()[i]->activate();
    }

private:
    struct Ground {
        Ref<Collider> collider;
        /// A part of `collider`.
        const Proxy* proxy = nullptr;
        CollisionShape shape;
        std::unique_ptr<Body> body;

        // `collider` is tested first, because `proxy` may be followed only while it lives.
        bool IsCurrent(std::uint64_t id) const {
            return collider && proxy->id == id && !proxy->isTrigger && proxy->shape == shape;
        }
    };

    // Exactly one of the two must be static, which rules out piece against piece and ground
    // against ground.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
        return a.isStaticObject() != b.isStaticObject() &&
               Physics::LayersMeet(a.getUserIndex(), b.getUserIndex());
    }

    btDefaultCollisionConfiguration _configuration{SmallPools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
    // Declared after `_dynamics` so that it is destroyed first: each ground body takes itself out
    // of the world in its destructor.
    std::map<std::uint64_t, Ground> _ground;
    std::vector<Proxy*> _nearby;
};

std::weak_ptr<Debris::World> Debris::sharedWorld;

Debris::Debris(SceneObject& object, Collider& solid)
    : _object(object), _solid(solid), _world(sharedWorld.lock()) {
    if (!_world) sharedWorld = _world = std::make_shared<World>();
    TakePose();
}

Debris::~Debris() = default;

void Debris::Push(Vector3 velocity, Vector3 twist, bool useGravity) {
    if (_object.Position() != _posedAt) TakePose();
    if (!_body) return;

    btRigidBody& rigid = _body->Rigid();
    // `RigidBody` passes back the velocity that `PoseObject` returned, so a difference means that
    // someone has changed it. Without one a sleeping piece stays asleep and costs no search for
    // ground.
    if (velocity != FromBullet(rigid.getLinearVelocity()) || twist != Vector3()) rigid.activate();
    if (!rigid.isActive()) return;

    velocity = Limited(velocity, kMaxSpeed);
    const btVector3 spin = rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * ToBullet(twist);
    rigid.setLinearVelocity(ToBullet(velocity));
    rigid.setAngularVelocity(ToBullet(Limited(FromBullet(spin), kMaxSpin)));
    rigid.setGravity(ToBullet(useGravity ? Physics::kGravity : Vector3()));

    btVector3 min;
    btVector3 max;
    rigid.getAabb(min, max);
    const Vector3 reach = glm::abs(velocity) * Time::kPhysicsStep + kGroundReach;
    _world->AddGroundWithin({FromBullet(min) - reach, FromBullet(max) + reach}, rigid.getUserIndex());
}

bool Debris::StepAll() {
    const auto world = sharedWorld.lock();
    if (world) world->Step();
    return world != nullptr;
}

Vector3 Debris::PoseObject() {
    if (!_body) return {};
    const btRigidBody& rigid = _body->Rigid();
    const Vector3 velocity = FromBullet(rigid.getLinearVelocity());
    if (!rigid.isActive()) return velocity;

    const CollisionShape pose{FromBullet(rigid.getCenterOfMassPosition()),
                              FromBullet(rigid.getOrientation())};
    // The object stays where it was last posed. As `_posedAt` still matches, `Push` makes no new
    // body until someone moves the object.
    if (!pose.IsSound() || pose.center.y < kAbyss) {
        _body.reset();
        return {};
    }
    // The offset turns with the shape. If the object sat 2 below the shape's centre, a half turn
    // about x puts it 2 above.
    _object.SetPosition(pose.center + pose.rotation * _offset).SetRotation(pose.rotation * _turn);
    // Read back from the object, so that `Push` compares like with like.
    _posedAt = _object.Position();
    return velocity;
}

void Debris::TakePose() {
    _body.reset();
    // Noted even when no body can be made, so that `Push` does not try again until the object
    // moves.
    _posedAt = _object.Position();
    if (!_solid) return;
    const CollisionShape shape = _solid->WorldShape();
    if (!shape.IsSound()) return;
    _offset = glm::conjugate(shape.rotation) * (_posedAt - shape.center);
    _turn = glm::conjugate(shape.rotation) * _object.Rotation();
    _body = std::make_unique<Body>(_world->Dynamics(), shape, _solid->Object().Layer(), Body::Kind::Piece);
}

} // namespace Platform
