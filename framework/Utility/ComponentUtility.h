#pragma once

#include "framework/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"

namespace Korvale::Varnel::Common::inline Utility::ComponentUtility {

/// Looks for a `T` on the object of the collider's rigid body, or without one on the collider's own.
template <class T>
bool GenericTryGetFromCollider(const Collider& collider, T*& t) {
    const RigidBody* body = collider.AttachedBody();
    t = (body ? body->Object() : collider.Object()).template Find<T>();
    return t != nullptr;
}

} // namespace Korvale::Varnel::Common::inline Utility::ComponentUtility
