/*
 * Answers overlap and ray queries, keeps the table of layers that do not meet, and runs the
 * physics step. Queries bring the collider index up to date, collect candidates by their bounds,
 * then test the exact shapes. The step moves the bodies first, then settles which way each moved
 * collider came, and last lets `Contacts` sweep along those ways.
 */
#include "platform/Physics/Physics.h"

#include <array>

#include "platform/Physics/ColliderIndex.h"
#include "platform/Physics/Contacts.h"
#include "platform/Time/Time.h"

namespace Platform::Physics {

namespace {

/// Units a second. What others move faster than this has jumped.
constexpr float kFastestCarry = 110.0f;
constexpr float kLongestRay = 10000.0f;

/// For each layer, those it does not meet.
std::array<std::uint32_t, kLayerCount> keptApart{};
/// The scaled time up to which frames had moved things at the last step.
double carriedUntil = 0.0;

/// Sets where the way of each moved collider begins.
void ChooseWays() {
    // This frame's own movement comes after its steps.
    const double now = Time::Now() - Time::Delta();
    const auto elapsed = static_cast<float>(now - std::exchange(carriedUntil, now));
    // If frames moved things for 0.1 seconds since the last step, a carried collider may have come
    // 11 units. A further step within the same frame sees no time pass, so the limit is never
    // below one step's worth.
    const float longestCarry = kFastestCarry * std::max(elapsed, Time::kPhysicsStep);

    ColliderIndex::Moved().ForEach([&](Proxy& proxy) {
        const Vector3 flight = proxy.body ? proxy.body->Travel() : Vector3();
        // A collider carried by a script or a parent keeps the way it has. A flying one gets just
        // its body's travel, and one that jumped gets none, so it touches what is where it lands
        // and nothing in between.
        const bool isCarried = flight == Vector3() && glm::length(proxy.Travel()) <= longestCarry;
        if (!isCarried) ColliderIndex::SetWay(proxy, flight);
    });
}

/// In the order they were enabled.
std::vector<Proxy*> Nearby(const Bounds& bounds, LayerMask layers) {
    using ColliderIndex::Motion;
    // What listeners move while contacts are delivered counts as a jump, as it does at the end of
    // `Contacts::Update`.
    ColliderIndex::Refresh(Contacts::IsDelivering() ? Motion::Jump : Motion::Travel);
    std::vector<Proxy*> nearby;
    ColliderIndex::Collect(bounds, layers, layers, nearby);
    std::ranges::sort(nearby, {}, &Proxy::id);
    return nearby;
}

std::vector<Ref<Collider>> Overlapping(const CollisionShape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> colliders;
    if (!shape.IsSound()) return colliders;
    for (const Proxy* proxy : Nearby(shape.WorldBounds(), layers)) {
        if (Overlap(shape, proxy->shape)) colliders.emplace_back(proxy->collider);
    }
    return colliders;
}

} // namespace

// Both rows change together, so the answer does not depend on the order of the layers: parting 3
// and 5 sets bit 5 in row 3 and bit 3 in row 5. `at` throws for a layer outside the table.
void SetLayersMeet(int first, int second, bool meet) {
    std::uint32_t& firstRow = keptApart.at(first);
    std::uint32_t& secondRow = keptApart.at(second);
    firstRow = meet ? firstRow & ~(1U << second) : firstRow | 1U << second;
    secondRow = meet ? secondRow & ~(1U << first) : secondRow | 1U << first;
}

bool LayersMeet(int first, int second) {
    return LayersMeeting(first).Contains(second);
}

LayerMask LayersMeeting(int layer) {
    return {~keptApart.at(layer)};
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    return Overlapping({.center = center, .radius = std::abs(radius)}, layers);
}

std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation,
                                      LayerMask layers) {
    return Overlapping({center, rotation, glm::abs(halfSize)}, layers);
}

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    // A negative distance becomes 0, which hits nothing, and an infinite one becomes the longest
    // ray.
    const float length = std::clamp(maxDistance, 0.0f, kLongestRay);
    const Vector3 travel = Normalized(ray.direction) * length;
    const Vector3 end = ray.origin + travel;
    if (!CollisionShape{end}.IsSound()) return hits;

    for (const Proxy* proxy : Nearby({glm::min(ray.origin, end), glm::max(ray.origin, end)}, layers)) {
        const auto hit = Sweep({ray.origin}, travel, proxy->shape);
        // A share of 0 means that the ray started in or at the shape, where there is no normal to
        // report.
        if (!hit || hit->share == 0.0f) continue;
        hits.push_back({proxy->collider, ray.origin + travel * hit->share, hit->normal, length * hit->share});
    }
    // Stable, so that hits at equal distance stay in the order of enabling.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void Step() {
    RigidBody::MoveAll();
    ColliderIndex::Refresh(ColliderIndex::Motion::Travel);
    ChooseWays();
    Contacts::Update();
}

} // namespace Platform::Physics
