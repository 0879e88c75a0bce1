#pragma once

#include <memory>

#include "platform/Physics/Collider.h"

namespace Platform {

/// A loose piece in Bullet's dynamics world. That world is there only while a piece is, and holds just the
/// ground that pieces have come near.
class Debris {
public:
    /// Lives no longer than `object`. It takes the shape that `solid` has now.
    Debris(SceneObject& object, Collider& solid);
    ~Debris();
    Debris(const Debris&) = delete;
    Debris& operator=(const Debris&) = delete;

    /// Before a step. `twist` is the angular impulse for each unit of mass.
    void Push(Vector3 velocity, Vector3 twist, bool useGravity);
    /// Returns whether there is any debris.
    static bool StepAll();
    /// After a step. Returns the velocity.
    Vector3 PoseObject();

private:
    class Body;
    class World;

    void TakePose();

    static std::weak_ptr<World> sharedWorld;

    SceneObject& _object;
    Ref<Collider> _solid;
    std::shared_ptr<World> _world;
    /// Null while the piece is outside the world, where it stands still.
    std::unique_ptr<Body> _body;
    /// From the shape's pose to the object's.
    Vector3 _offset;
    Quaternion _turn;
    /// Where the object was left, to notice that someone else has moved it.
    Vector3 _posedAt;
};

} // namespace Platform
