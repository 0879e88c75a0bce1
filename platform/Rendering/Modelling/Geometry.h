#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Rendering/Mesh.h"

namespace Platform {

/// A mesh in the making. Its normals say which side is outside, so whoever adds triangles, or mirrors them,
/// need not mind their winding.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// A sheet through rows of `columns` vertices each.
    void AddGrid(std::span<const MeshVertex> grid, std::size_t columns);
    /// A flat face with any outline that does not cross itself.
    void AddFace(std::span<const Vector3> outline, Vector3 normal);
    void Append(const Geometry& other);

    void Transform(const Matrix4& matrix);
    /// Scales x and z more and more toward the top, where they reach `topScale`.
    void Taper(Vector2 topScale);
    /// Gives each triangle its own normal.
    void Facet();

    /// The least and the greatest y.
    Vector2 HeightRange() const;
    /// Wound clockwise, without triangles that have no area and vertices that no triangle uses.
    Mesh ToMesh() const;
};

/// Twice the area within an outline; positive when it runs counter-clockwise.
float SignedArea(std::span<const Vector2> outline);

} // namespace Platform
