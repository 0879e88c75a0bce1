/*
 * Declares a plain value of position, rotation and scale that is taken from a scene object and can
 * be written to the same or another one. It keeps no link to the object, so later movement leaves
 * it as it was. The spaces used for reading are not kept either and have to be given again for
 * writing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Snapshotting/Space.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/Culture.h"

namespace Korvale::Varnel::Common::inline Snapshotting {

/// A recorded pose of a scene object.
struct Snapshot {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1.0f};

    Snapshot() = default;
    Snapshot(Vector3 position, Quaternion rotation, Vector3 scale)
        : Position(position), Rotation(rotation), Scale(scale) {}
    Snapshot(const SceneObject& transform, Space positionGetSpace, Space rotationGetSpace,
             Space scaleGetSpace);
    // The scale is local by default, the only kind that the setters write. Under a parent scaled
    // by 2, a local 3 read as a world 6 would be written back as a local 6.
    Snapshot(const SceneObject& transform, Space getSpace, bool getLocalScale = true);

    /// `t` is limited to 0..1.
    static Snapshot Lerp(const Snapshot& a, const Snapshot& b, float t);
    Snapshot LerpTowards(const Snapshot& other, float t) const { return Lerp(*this, other, t); }

    // These leave the snapshot itself alone and return a copy with one part replaced, so they can
    // be chained.
    Snapshot WithPosition(Vector3 position) const { return {position, Rotation, Scale}; }
    Snapshot WithRotation(Quaternion rotation) const { return {Position, rotation, Scale}; }
    Snapshot WithScale(Vector3 scale) const { return {Position, Rotation, scale}; }
    Snapshot Clone() const { return *this; }

    void SetTransform(SceneObject& transform, Space setSpace, bool setPosition = true,
                      bool setRotation = true, bool setLocalScale = true) const;
    // The type of the second argument, a bool here and a space above, chooses between the two
    // overloads.
    void SetTransform(SceneObject& transform, bool setPosition, Space positionSetSpace, bool setRotation,
                      Space rotationSetSpace, bool setLocalScale) const;
    void SetTransformPosition(SceneObject& transform, Space setSpace) const;
    void SetTransformRotation(SceneObject& transform, Space setSpace) const;
    void SetTransformLocalScale(SceneObject& transform) const;

    /// The operators allow for rounding errors; `Equals` does not.
    bool ApproxEquals(const Snapshot& other) const;
    bool operator==(const Snapshot& other) const { return ApproxEquals(other); }
    bool Equals(const Snapshot& other) const;
    // Goes with `Equals`, not with the operators: snapshots within the tolerance can hash
    // differently.
    std::int32_t GetHashCode() const;

    /// An empty format means "F1".
    std::string ToString(std::string_view format = {},
                         const Culture& formatProvider = Culture::Invariant()) const;
};

} // namespace Korvale::Varnel::Common::inline Snapshotting
