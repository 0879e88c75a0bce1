/*
 * Turns solids into a walkable mesh and answers nearest-point and path queries on it. The
 * constructor runs the steps in order: `BuildPolygons` voxelizes the solids and traces polygons
 * with Recast, `LargestIsland` picks the connected group with the most area, and `MakeSearchable`
 * hands every polygon to Detour. Only polygons of that island get the `kWalkable` flag, and both
 * kinds of query go by that flag. Queries snap their points through `NearestSpot` first. Without a
 * place to stand, the query object stays null and they return nothing.
 */
#include "platform/Navigation/NavigationMesh.h"

#include <array>
#include <utility>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace Platform {

namespace {

constexpr float kCellSize = 0.15f;
constexpr float kCellHeight = 0.02f;
/// A wider area gets coarser cells, which bounds the time that building takes.
constexpr float kMostCellsAcross = 192.0f;
constexpr float kSteepestSlope = 45.0f;
/// In cells.
constexpr float kEdgeError = 1.3f;
// In cells; an isolated patch with fewer is dropped.
constexpr int kSmallestRegion = 8;
// Also fixes the stride of the polygon array, so building and reading have to use the same value.
constexpr int kCornersPerPolygon = DT_VERTS_PER_POLYGON;
// Limits both the polygons and the corners of a path; a longer one is cut off at its far end.
constexpr int kLongestPath = 256;
// When a search runs out of nodes, Detour returns the way to the best polygon that it has reached.
constexpr int kSearchNodes = 1024;
// Polygons without it keep flag 0, which Detour's default filter refuses.
constexpr unsigned short kWalkable = 1;

/// Corner i of a box is on the positive side of x, y and z where bit 0, 1 and 2 of i is set.
constexpr std::array<int, 36> kBoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                            4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
constexpr int kBoxTriangleCount = kBoxTriangles.size() / 3;

// Pairs a Recast object with its own release function, so that a `Require` that throws halfway
// through building still frees everything.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    if (!made) throw std::bad_alloc();
    return {made, release};
}

void Require(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("The navigation mesh could not be built");
}

void Rasterize(rcContext& context, const CollisionShape& solid, int climb, rcHeightfield& field) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 has bits 0 and 2 set, which gives (1, 0, 1) and then (1, -1, 1).
        const Vector3 side = Vector3(i & 1, (i >> 1) & 1, i >> 2) * 2.0f - 1.0f;
        corners[i] = solid.center + solid.rotation * (side * (solid.halfSize + solid.radius));
    }
    std::array<unsigned char, kBoxTriangleCount> areas{};
    const float* points = glm::value_ptr(corners[0]);
    // Relies on the triangles' winding: only faces that point up within the slope limit are
    // marked. The others keep area 0 but are still rasterized, so they block.
    rcMarkWalkableTriangles(&context, kSteepestSlope, points, 8, kBoxTriangles.data(), kBoxTriangleCount,
                            areas.data());
    Require(rcRasterizeTriangles(&context, points, 8, kBoxTriangles.data(), areas.data(), kBoxTriangleCount,
                                 field, climb));
}

// Needs at least one solid. Leaves `polygons` empty when nothing is walkable.
void BuildPolygons(std::span<const CollisionShape> solids, WalkerSize walker, rcPolyMesh& polygons) {
    Bounds bounds = solids.front().WorldBounds();
    for (const CollisionShape& solid : solids) {
        bounds = {glm::min(bounds.min, solid.WorldBounds().min),
                  glm::max(bounds.max, solid.WorldBounds().max)};
    }
    bounds.max.y += walker.height;
    // Up to 28.8 units across the cell stays 0.15; an area 57.6 across gets cells of 0.3.
    const float cell = std::max(kCellSize, std::max(bounds.Size().x, bounds.Size().z) / kMostCellsAcross);
    // Headroom rounds up and the step below rounds down, so that rounding never lets a walker
    // through where it would not fit.
    const int height = CeilToInt(walker.height / kCellHeight);
    const int climb = FloorToInt(walker.climb / kCellHeight);

    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    // The extra cell covers the remainder: 1 unit at 0.15 is 6.67 cells, so 7 are made.
    Require(rcCreateHeightfield(&context, *field, FloorToInt(bounds.Size().x / cell) + 1,
                                FloorToInt(bounds.Size().z / cell) + 1, glm::value_ptr(bounds.min),
                                glm::value_ptr(bounds.max), cell, kCellHeight));
    for (const CollisionShape& solid : solids) Rasterize(context, solid, climb, *field);
    // Makes a steep top walkable when it is at most `climb` above a walkable span. The headroom
    // filter has to come after it, to check those spans too.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *open));
    // Pulls the area back from walls and edges, so that a path can treat the walker as a point.
    // Radius 0.4 at cell 0.15 is 2.67, so 3 cells go.
    Require(rcErodeWalkableArea(&context, CeilToInt(walker.radius / cell), *open));
    // The monotone method needs no distance field to be built first.
    Require(rcBuildRegionsMonotone(&context, *open, 0, kSmallestRegion, 0));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kEdgeError, 0, *contours));
    // No contours means nowhere to stand, which is a valid result and not a failure.
    if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, polygons));
}

/// A polygon's vertex numbers; as many neighbours follow `kCornersPerPolygon` entries later.
std::span<const unsigned short> CornersOf(const rcPolyMesh& mesh, int polygon) {
    const unsigned short* first = mesh.polys + static_cast<std::ptrdiff_t>(polygon) * 2 * kCornersPerPolygon;
    // A polygon with fewer corners is padded with `RC_MESH_NULL_IDX`; a full one has no padding
    // and ends at the limit.
    return {first, std::find(first, first + kCornersPerPolygon, RC_MESH_NULL_IDX)};
}

// Vertices are stored as whole cells from the mesh's lower corner, so moving `bmin` moves all of
// them.
Vector3 VertexOf(const rcPolyMesh& mesh, int vertex) {
    const unsigned short* cell = mesh.verts + static_cast<std::ptrdiff_t>(vertex) * 3;
    return glm::make_vec3(mesh.bmin) +
           Vector3(cell[0], cell[1], cell[2]) * Vector3(mesh.cs, mesh.ch, mesh.cs);
}

// Fans triangles out from the first corner, which works because Recast's polygons are convex. A
// square with side 2 sums 4 + 4 and halves it to 4.
float AreaOf(const rcPolyMesh& mesh, int polygon) {
    const auto corners = CornersOf(mesh, polygon);
    const Vector3 first = VertexOf(mesh, corners[0]);
    float area = 0.0f;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::length(
            glm::cross(VertexOf(mesh, corners[i - 1]) - first, VertexOf(mesh, corners[i]) - first));
    }
    return area * 0.5f;
}

// Flood fill over shared edges. `island` is both the result and the queue: it grows while the loop
// walks it, hence the index instead of iterators.
std::vector<int> LargestIsland(const rcPolyMesh& mesh) {
    std::vector<bool> isSeen(mesh.npolys);
    std::vector<int> largest;
    float largestArea = 0.0f;
    for (int seed = 0; seed < mesh.npolys; ++seed) {
        if (isSeen[seed]) continue;
        isSeen[seed] = true;
        std::vector<int> island{seed};
        float area = 0.0f;
        for (std::size_t i = 0; i < island.size(); ++i) {
            area += AreaOf(mesh, island[i]);
            for (const unsigned short& corner : CornersOf(mesh, island[i])) {
                // Works only because `corner` is a reference into the mesh's own array; a copy
                // would have no neighbours behind it.
                const int neighbour = (&corner)[kCornersPerPolygon];
                // An outer edge holds `RC_MESH_NULL_IDX`, which the first test turns away before
                // it is used as an index.
                if (neighbour >= mesh.npolys || isSeen[neighbour]) continue;
                isSeen[neighbour] = true;
                island.push_back(neighbour);
            }
        }
        if (area > largestArea) std::tie(largest, largestArea) = std::pair(island, area);
    }
    return largest;
}

// Detour copies what it needs into `data`, so the Recast polygons may be freed afterwards.
std::unique_ptr<dtNavMesh> MakeSearchable(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh owns `data` and frees it.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace

// Detour's searches need the polygon's reference as well as the point on it.
struct NavigationMesh::Spot {
    dtPolyRef polygon = 0;
    Vector3 point;
};

NavigationMesh::NavigationMesh(std::span<const CollisionShape> solids, WalkerSize walker) {
    if (solids.empty()) return;
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    BuildPolygons(solids, walker, *polygons);
    // Recast rounds every surface up to the next cell.
    polygons->bmin[1] -= kCellHeight * 0.5f;

    for (const int polygon : LargestIsland(*polygons)) {
        polygons->flags[polygon] = kWalkable;
        for (const int corner : CornersOf(*polygons, polygon)) {
            const Vector3 vertex = VertexOf(*polygons, corner);
            // Neighbouring polygons share corners. Exact comparison finds them, as the same cell
            // numbers always give the same floats.
            if (std::ranges::count(_vertices, vertex) == 0) _vertices.push_back(vertex);
        }
    }
    // Detour refuses to build from zero polygons, which would throw here.
    if (_vertices.empty()) return;

    _mesh = MakeSearchable(*polygons);
    _query = std::make_unique<dtNavMeshQuery>();
    // The query keeps a pointer to the mesh, so `_mesh` is declared before it and destroyed after
    // it.
    Require(dtStatusSucceed(_query->init(_mesh.get(), kSearchNodes)));
}

// Defined here, where the Detour types that the header only declares are complete.
NavigationMesh::~NavigationMesh() = default;

std::optional<Vector3> NavigationMesh::NearestPoint(Vector3 point, float maxDistance) const {
    const auto spot = NearestSpot(point);
    // Written as a negation so that a distance that is not a number is refused too.
    if (!spot || !(glm::distance(spot->point, point) <= maxDistance)) return std::nullopt;
    return spot->point;
}

// Both ends are snapped to the same island, so the goal may be off the mesh. The search writes to
// the query's node pool although the method is const, so searches on one mesh must not overlap.
std::vector<Vector3> NavigationMesh::FindPath(Vector3 from, Vector3 to) const {
    const auto start = NearestSpot(from);
    const auto end = NearestSpot(to);
    if (!start || !end) return {};

    const dtQueryFilter filter;
    const float* startPoint = glm::value_ptr(start->point);
    const float* endPoint = glm::value_ptr(end->point);
    std::array<dtPolyRef, kLongestPath> corridor{};
    int length = 0;
    _query->findPath(start->polygon, end->polygon, startPoint, endPoint, &filter, corridor.data(), &length,
                     kLongestPath);

    // Detour writes three floats per corner straight into the vector, which therefore has full
    // length first and is trimmed to `count` later.
    std::vector<Vector3> corners(kLongestPath);
    int count = 0;
    _query->findStraightPath(startPoint, endPoint, corridor.data(), length, glm::value_ptr(corners[0]),
                             nullptr, nullptr, &count, kLongestPath);
    corners.resize(count);
    return corners;
}

// A room has a few dozen polygons, so all of them are asked.
std::optional<NavigationMesh::Spot> NavigationMesh::NearestSpot(Vector3 point) const {
    if (!_query || !CollisionShape{point}.IsSound()) return std::nullopt;
    // The mesh was made from a single tile, so tile 0 is all of it. `std::as_const` selects the
    // public overload of `getTile`; the other one is private.
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
    std::optional<Spot> nearest;
    for (int i = 0; i < tile.header->polyCount; ++i) {
        if (tile.polys[i].flags != kWalkable) continue;
        // A reference is the tile's base with the polygon's index in its low bits.
        Spot spot{_mesh->getPolyRefBase(&tile) | static_cast<dtPolyRef>(i)};
        _query->closestPointOnPoly(spot.polygon, glm::value_ptr(point), glm::value_ptr(spot.point), nullptr);
        if (!nearest || glm::distance(spot.point, point) < glm::distance(nearest->point, point))
            nearest = spot;
    }
    return nearest;
}

} // namespace Platform
