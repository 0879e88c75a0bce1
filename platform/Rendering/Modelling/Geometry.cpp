/*
 * Collects vertices and triangles and turns them into a finished Mesh. AddGrid and AddFace append
 * triangles without regard to winding; Facet and ToMesh later visit them through ForEachTriangle,
 * which drops those without area and uses the vertex normals to wind the rest. Transform and Taper
 * therefore have to keep the normals right as they move vertices, or triangles would end up inside
 * out. Indices count from the start of the vertex list, so appended ones are shifted by the number
 * of vertices already there.
 */
#include "platform/Rendering/Modelling/Geometry.h"

#include <array>
#include <numeric>

namespace Platform {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

constexpr float kLeastArea = 1e-7f;
// Keeps Taper from dividing by zero, both for a top scaled to nothing and for a shape without
// height.
constexpr float kLeastScale = 1e-3f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the corner can be cut off a counter-clockwise outline.
bool IsEar(std::span<const Vector2> points, Triangle corner) {
    const Vector2 a = points[corner[0]];
    const Vector2 b = points[corner[1]];
    const Vector2 c = points[corner[2]];
    // The first test refuses a corner that bends inward, the rest look for a point inside the
    // triangle or on its edge. Points are compared by position, so one that coincides with a
    // corner does not block the cut.
    return Cross(b - a, c - b) >= 0.0f && std::ranges::none_of(points, [&](Vector2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f &&
                      Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
           });
}

std::vector<Triangle> Triangulate(std::span<const Vector2> points) {
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // IsEar expects a counter-clockwise outline, so a clockwise one is walked backwards.
    if (SignedArea(points) < 0.0f) std::ranges::reverse(left);

    const auto cornerAt = [&](std::size_t i) {
        // Wraps at both ends: with five points left, corner 0 is made of the points at 4, 0 and 1.
        // Adding the size first keeps the unsigned index from going below zero.
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    std::vector<Triangle> triangles;
    // Each round gives one triangle and removes one point, so the loop ends after n - 2 triangles
    // for n points.
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; it loses its last corner instead.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(points, cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

/// Visits each triangle that has an area, wound clockwise, with its outward normal.
template <class Visit>
void ForEachTriangle(const Geometry& geometry, Visit visit) {
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const Triangle triangle{geometry.indices[i], geometry.indices[i + 1], geometry.indices[i + 2]};
        const MeshVertex& a = geometry.vertices[triangle[0]];
        const MeshVertex& b = geometry.vertices[triangle[1]];
        const MeshVertex& c = geometry.vertices[triangle[2]];
        const Vector3 cross = glm::cross(b.position - a.position, c.position - a.position);
        const float area = glm::length(cross);
        const float span = glm::distance(a.position, b.position) + glm::distance(a.position, c.position);
        // The limit grows with the square of the edge lengths, so that slivers are dropped from
        // large shapes too: edges of 3 and 5 give 64 times kLeastArea. The negated comparison also
        // skips an area that is not a number.
        if (!(area > kLeastArea * std::max(1.0f, span * span))) continue;
        // The cross product should point the same way as the vertex normals taken together; where
        // it does not, swapping two corners reverses the winding.
        if (glm::dot(cross, a.normal + b.normal + c.normal) >= 0.0f) {
            visit(triangle, cross / area);
        } else {
            visit(Triangle{triangle[0], triangle[2], triangle[1]}, -cross / area);
        }
    }
}

} // namespace

float SignedArea(std::span<const Vector2> outline) {
    float area = 0.0f;
    // The unit square (0,0), (1,0), (1,1), (0,1) adds up 0 + 1 + 1 + 0 = 2, twice its area.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

void Geometry::AddGrid(std::span<const MeshVertex> grid, std::size_t columns) {
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), grid.begin(), grid.end());
    // Each vertex outside the last row and column starts a cell of two triangles. With 3 columns
    // and 6 vertices, i takes 0, 1 and 2; 2 ends its row and is skipped, which leaves the cells
    // 0-1-4-3 and 1-2-5-4.
    for (std::size_t i = 0; i + columns < grid.size(); ++i) {
        if ((i + 1) % columns == 0) continue;
        const std::size_t a = first + i;
        for (const std::size_t index : {a, a + 1, a + columns + 1, a, a + columns + 1, a + columns}) {
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
}

void Geometry::AddFace(std::span<const Vector3> outline, Vector3 normal) {
    // Two axes within the face, on which the outline is flattened for Triangulate. A nearly
    // vertical normal is crossed with kRight, since crossing it with the parallel kUp would give
    // no direction.
    const Vector3 across = Normalized(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
    const Vector3 along = glm::cross(normal, across);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    std::vector<Vector2> flat;
    for (const Vector3& point : outline) {
        vertices.push_back({point, normal});
        flat.emplace_back(glm::dot(point, across), glm::dot(point, along));
    }
    for (const Triangle& triangle : Triangulate(flat)) {
        for (const std::uint32_t index : triangle) indices.push_back(first + index);
    }
}

// `other` must be a different geometry, because its lists are read while these grow.
void Geometry::Append(const Geometry& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Geometry::Transform(const Matrix4& matrix) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling and
    // mirroring. It needs a matrix that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex& vertex : vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1.0f);
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
}

void Geometry::Taper(Vector2 topScale) {
    const Vector2 range = HeightRange();
    // The change of scale per unit of height: a top of 0.5 on a shape 2 high gives -0.25, hence a
    // scale of 0.75 halfway up.
    const Vector2 slope = (glm::max(topScale, kLeastScale) - 1.0f) / std::max(range.y - range.x, kLeastScale);
    for (MeshVertex& vertex : vertices) {
        const Vector3 point = vertex.position;
        const Vector2 scale = 1.0f + slope * (point.y - range.x);
        const Vector2 level = Vector2(vertex.normal.x, vertex.normal.z) / scale;
        // Tilts the normal to match the slanted side. At the base, with x = 1, a slope of -0.25
        // and the normal (1, 0, 0), the lean is -0.25 and the normal becomes (1, 0.25, 0) before
        // it is normalized: a side that narrows upward faces slightly up.
        const float lean = glm::dot(level, Vector2(point.x, point.z) * slope);
        vertex.position = {point.x * scale.x, point.y, point.z * scale.y};
        vertex.normal = Normalized({level.x, vertex.normal.y - lean, level.y});
    }
}

void Geometry::Facet() {
    // Built apart, since the visits still read the old vertices. Triangles share no vertex
    // afterwards, because each corner carries its own triangle's normal.
    Geometry faceted;
    ForEachTriangle(*this, [&](Triangle triangle, Vector3 normal) {
        for (const std::uint32_t index : triangle) {
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
            faceted.vertices.emplace_back(vertices[index]).normal = normal;
        }
    });
    *this = std::move(faceted);
}

Vector2 Geometry::HeightRange() const {
    if (vertices.empty()) return {};
    const auto [lowest, highest] =
        std::ranges::minmax(vertices, {}, [](const MeshVertex& vertex) { return vertex.position.y; });
    return {lowest.position.y, highest.position.y};
}

Mesh Geometry::ToMesh() const {
    constexpr std::uint32_t kUnused = UINT32_MAX;
    // Maps old indices to new ones in order of first use: triangles 5-2-7 and 2-7-9 become 0-1-2
    // and 1-2-3.
    std::vector<std::uint32_t> renumbered(vertices.size(), kUnused);
    Geometry kept;
    ForEachTriangle(*this, [&](Triangle triangle, Vector3 /*normal*/) {
        for (const std::uint32_t index : triangle) {
            if (renumbered[index] == kUnused) {
                renumbered[index] = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(vertices[index]);
            }
            kept.indices.push_back(renumbered[index]);
        }
    });
    return {std::move(kept.vertices), std::move(kept.indices)};
}

} // namespace Platform
