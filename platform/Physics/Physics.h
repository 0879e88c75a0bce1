#pragma once

#include <optional>
#include <vector>

#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"

namespace Platform {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Queries see every enabled collider, triggers included, where it stands now, in a repeatable order.
namespace Physics {

inline const Vector3 kGravity{0.0f, -9.81f, 0.0f};

/// All layers meet until told otherwise.
void SetLayersMeet(int first, int second, bool meet);
bool LayersMeet(int first, int second);
LayerMask LayersMeeting(int layer);

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation = {},
                                      LayerMask layers = LayerMask::All());
/// The nearest hit, and all hits from near to far. A ray misses a collider that it starts in.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers = LayerMask::All());
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers = LayerMask::All());

/// For the engine: moves the bodies by one step and delivers the contacts.
void Step();

} // namespace Physics

} // namespace Platform
