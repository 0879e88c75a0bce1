/*
 * Builds meshes for surfaces from their colliders and finds the surface nearest to a point.
 * `Build` collects solids, gets a mesh from `MeshFor` and lists the surface; the queries then go
 * over that list and skip surfaces that do not count at the moment. Meshes are shared, so surfaces
 * with equal solids and walker can use the same one.
 */
#include "platform/Navigation/NavigationSurface.h"

#include "platform/Physics/Collider.h"

namespace Platform {

namespace {

constexpr std::size_t kRememberedMeshes = 4;

// The solids and the walker are the key by which the mesh is found again.
struct Built {
    std::vector<CollisionShape> solids;
    WalkerSize walker;
    std::shared_ptr<const NavigationMesh> mesh;
};

/// The latest last.
std::vector<Built> remembered;
/// Those that have been built.
std::vector<Ref<NavigationSurface>> surfaces;

// A hit does not move its entry, so the one built longest ago is dropped: after A, B, C and D,
// building E drops A even if A was just used. Surfaces that hold a dropped mesh keep it alive.
std::shared_ptr<const NavigationMesh> MeshFor(const std::vector<CollisionShape>& solids, WalkerSize walker) {
    for (const Built& built : remembered) {
        if (built.solids == solids && built.walker == walker) return built.mesh;
    }
    if (remembered.size() == kRememberedMeshes) remembered.erase(remembered.begin());
    remembered.push_back({solids, walker, std::make_shared<NavigationMesh>(solids, walker)});
    return remembered.back().mesh;
}

/// Also true while its scene is waking, when others already ask for it.
bool Counts(const Ref<NavigationSurface>& surface) {
    return surface && surface->IsEnabled() && surface->Object().IsActiveInHierarchy();
}

} // namespace

void NavigationSurface::Build() {
    std::vector<CollisionShape> solids;
    for (const Collider* collider : Object().FindAllInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody()) continue;
        if (const CollisionShape shape = collider->WorldShape(); shape.IsSound()) solids.push_back(shape);
    }
    // Comes before the surface is listed, because `Nearest` uses the mesh of a listed surface
    // without a null check.
    _mesh = MeshFor(solids, walker);
    // Takes out this surface too, so that building again does not list it twice.
    std::erase_if(surfaces, [this](const auto& surface) { return !surface || surface.Get() == this; });
    surfaces.emplace_back(this);
}

NavigationSurface* NavigationSurface::Nearest(Vector3 point, float maxDistance) {
    NavigationSurface* nearest = nullptr;
    for (const auto& surface : surfaces) {
        if (!Counts(surface)) continue;
        if (const auto found = surface->_mesh->NearestPoint(point, maxDistance)) {
            nearest = surface.Get();
            // Each find narrows the search: after one at distance 4, the next surface has to be
            // within 4 as well. On a tie the later one wins.
            maxDistance = glm::distance(*found, point);
        }
    }
    return nearest;
}

std::optional<Vector3> Navigation::NearestPoint(Vector3 point, float maxDistance) {
    const NavigationSurface* surface = NavigationSurface::Nearest(point, maxDistance);
    return surface ? surface->Mesh()->NearestPoint(point, maxDistance) : std::nullopt;
}

std::vector<Vector3> Navigation::Vertices() {
    std::vector<Vector3> vertices;
    for (const auto& surface : surfaces) {
        if (Counts(surface)) std::ranges::copy(surface->Mesh()->Vertices(), std::back_inserter(vertices));
    }
    return vertices;
}

} // namespace Platform
