/*
 * Converts vectors, rotations and poses to and from Bullet component by component, without
 * changing axes or units. Bullet takes a quaternion's w last, while `Quaternion` is built with w
 * first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/Core/Math.h"

namespace Platform {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Quaternion rotation, Vector3 position) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace Platform
