#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Physics/CollisionShape.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Platform {

/// The size of those who walk on a navigation mesh.
struct WalkerSize {
    float radius = 0.4f;
    float height = 1.0f;
    /// The highest step that it takes.
    float climb = 0.2f;

    bool operator==(const WalkerSize&) const = default;
};

/// The largest connected area in which a walker can stand on some solids, built by Recast and searched by
/// Detour. Table tops and the insides of furniture are not a part of it.
class NavigationMesh {
public:
    /// Each solid counts as the box around it.
    NavigationMesh(std::span<const CollisionShape> solids, WalkerSize walker);
    ~NavigationMesh();

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance) const;
    /// The corners of the shortest way between the points nearest to the two, both ends included.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

private:
    struct Spot;

    std::optional<Spot> NearestSpot(Vector3 point) const;

    std::unique_ptr<dtNavMesh> _mesh;
    /// Null when there is nowhere to stand.
    std::unique_ptr<dtNavMeshQuery> _query;
    std::vector<Vector3> _vertices;
};

} // namespace Platform
