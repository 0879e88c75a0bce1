#pragma once

#include <cstdint>
#include <vector>

#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"

struct btDbvtNode;

namespace Platform {

class ColliderTree;

/// What physics knows of a collider, as of the last `ColliderIndex::Refresh`.
struct Proxy {
    explicit Proxy(Collider& owner) : collider(owner) {}

    Collider& collider;
    /// Counts up with each enabling of any collider, and so gives every order. 0 while disabled.
    std::uint64_t id = 0;
    CollisionShape shape;
    /// Where the shape's centre was when the last step ended, or where it has jumped to since.
    Vector3 from;
    Ref<RigidBody> body;
    int layer = 0;
    bool isTrigger = false;

    /// Null while the shape is unsound: then it meets nothing.
    ColliderTree* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    Roster<Proxy>::Seat staleSeat;
    Roster<Proxy>::Seat movedSeat;
    Roster<Proxy>::Seat refitSeat;

    bool HasMoved() const { return movedSeat.IsTaken(); }
    Vector3 Travel() const { return shape.center - from; }
    Bounds SweptBounds() const;
};

/// Finds the enabled colliders near a place. Triggers and solids of each layer have a tree of their own,
/// which is brought up to date only when someone looks into it.
namespace ColliderIndex {

void Add(Proxy& proxy);
void Remove(Proxy& proxy);
void Invalidate(Proxy& proxy);

/// Whether a collider came to its new place through the space between.
enum class Motion { Travel, Jump };

/// Reads the colliders that have changed.
void Refresh(Motion motion);
/// Says that the collider came to where it is by that travel.
void SetWay(Proxy& proxy, Vector3 travel);
/// Those that have changed since they were last taken out of this list.
Roster<Proxy>& Moved();

/// Appends the triggers and solids of those layers whose swept bounds may meet `bounds`, in no fixed order.
void Collect(const Bounds& bounds, LayerMask triggers, LayerMask solids, std::vector<Proxy*>& found);

} // namespace ColliderIndex

} // namespace Platform
