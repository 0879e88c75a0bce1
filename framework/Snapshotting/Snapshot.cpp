/*
 * Reads a pose out of a scene object, blends two poses, writes one back and compares them. The
 * shorter constructor and the shorter `SetTransform` spread one space over the parts and pass on
 * to the longer ones. The scale is written as the local one, whatever space it was read in.
 * Comparison comes in two kinds: `ApproxEquals` allows a tolerance, while `Equals` is exact and is
 * the one the hash follows.
 */
#include "framework/Snapshotting/Snapshot.h"

#include <bit>

#include <fmt/format.h>

#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Snapshotting {
namespace {

// Compared with a squared length, which saves a root. The limit is a distance of about 0.00001, so
// points 0.000005 apart are near and points 0.00002 apart are not.
constexpr float kSameSquaredDistance = 9.9999994e-11f;
// For unit quaternions the dot product is the cosine of half the angle between them, so this
// allows about 0.16 degrees.
constexpr float kSameRotationDot = 0.999999f;
constexpr std::uint32_t kHashFactor = 397;

bool IsNear(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < kSameSquaredDistance;
}

/// Adding zero gives both zeros, which are equal, the same bits.
std::int32_t Hash(float value) {
    return std::bit_cast<std::int32_t>(value + 0.0f);
}

std::int32_t Hash(Vector3 vector) {
    // The shifts make the order count: with a bare XOR, swapping x and y would give the same hash.
    return Hash(vector.x) ^ (Hash(vector.y) << 2) ^ (Hash(vector.z) >> 2);
}

std::int32_t Hash(Quaternion rotation) {
    return Hash(Vector3(rotation.x, rotation.y, rotation.z)) ^ (Hash(rotation.w) >> 1);
}

std::int32_t Combine(std::int32_t first, std::int32_t second) {
    // Multiplied as unsigned, where overflow wraps instead of being undefined. Combining 1 with 5
    // gives 397 ^ 5 = 392.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) * kHashFactor) ^ second;
}

} // namespace

Snapshot::Snapshot(const SceneObject& transform, Space positionGetSpace, Space rotationGetSpace,
                   Space scaleGetSpace)
    : Position(IsWorld(positionGetSpace, "positionGetSpace") ? transform.Position()
                                                             : transform.LocalPosition()),
      Rotation(IsWorld(rotationGetSpace, "rotationGetSpace") ? transform.Rotation()
                                                             : transform.LocalRotation()),
      Scale(IsWorld(scaleGetSpace, "scaleGetSpace") ? transform.WorldScale() : transform.LocalScale()) {}

// `getLocalScale` overrides `getSpace`, for the scale only.
Snapshot::Snapshot(const SceneObject& transform, Space getSpace, bool getLocalScale)
    : Snapshot(transform, getSpace, getSpace, getLocalScale ? Space::Self : getSpace) {}

Snapshot Snapshot::Lerp(const Snapshot& a, const Snapshot& b, float t) {
    // Between positions 2 and 6, a `t` of 0.25 gives 3, and 1.5 gives 6 rather than 8.
    const float share = Clamp01(t);
    return {glm::mix(a.Position, b.Position, share), glm::slerp(a.Rotation, b.Rotation, share),
            glm::mix(a.Scale, b.Scale, share)};
}

void Snapshot::SetTransform(SceneObject& transform, Space setSpace, bool setPosition, bool setRotation,
                            bool setLocalScale) const {
    SetTransform(transform, setPosition, setSpace, setRotation, setSpace, setLocalScale);
}

void Snapshot::SetTransform(SceneObject& transform, bool setPosition, Space positionSetSpace,
                            bool setRotation, Space rotationSetSpace, bool setLocalScale) const {
    if (setPosition) SetTransformPosition(transform, positionSetSpace);
    if (setRotation) SetTransformRotation(transform, rotationSetSpace);
    if (setLocalScale) SetTransformLocalScale(transform);
}

void Snapshot::SetTransformPosition(SceneObject& transform, Space setSpace) const {
    IsWorld(setSpace, "setSpace") ? transform.SetPosition(Position) : transform.SetLocalPosition(Position);
}

void Snapshot::SetTransformRotation(SceneObject& transform, Space setSpace) const {
    IsWorld(setSpace, "setSpace") ? transform.SetRotation(Rotation) : transform.SetLocalRotation(Rotation);
}

void Snapshot::SetTransformLocalScale(SceneObject& transform) const {
    transform.SetLocalScale(Scale);
}

bool Snapshot::ApproxEquals(const Snapshot& other) const {
    return IsNear(Position, other.Position) && glm::dot(Rotation, other.Rotation) > kSameRotationDot &&
           IsNear(Scale, other.Scale);
}

bool Snapshot::Equals(const Snapshot& other) const {
    // Checked by component so that a NaN matches a NaN, which a plain `==` denies.
    for (int i = 0; i < Quaternion::length(); ++i) {
        const float mine = Rotation[i];
        const float theirs = other.Rotation[i];
        if (mine != theirs && !(std::isnan(mine) && std::isnan(theirs))) return false;
    }
    return Position == other.Position && Scale == other.Scale;
}

std::int32_t Snapshot::GetHashCode() const {
    return Combine(Combine(Hash(Position), Hash(Rotation)), Hash(Scale));
}

std::string Snapshot::ToString(std::string_view format, const Culture& formatProvider) const {
    // The culture shapes only the numbers; the brackets and the separators stay fixed.
    const auto list = [&](std::initializer_list<float> numbers) {
        std::vector<std::string> texts;
        for (const float number : numbers)
            texts.push_back(ToText(number, format.empty() ? "F1" : format, formatProvider));
        return fmt::format("({})", fmt::join(texts, ", "));
    };
    return fmt::format("Snapshot[ P: {} | R: {} | S: {} ]", list({Position.x, Position.y, Position.z}),
                       list({Rotation.x, Rotation.y, Rotation.z, Rotation.w}),
                       list({Scale.x, Scale.y, Scale.z}));
}

} // namespace Korvale::Varnel::Common::inline Snapshotting
