#pragma once

#include <span>
#include <vector>

#include "platform/Rendering/Modelling/Geometry.h"

/// The solids that models are put together from, centred on the origin and standing along y.
namespace Platform::Primitives {

/// How a profile is spun about y: in how many steps, and through how many degrees, centred on +x.
struct Sweep {
    int segments;
    float arc = 360.0f;
};

Geometry Box(Vector3 size, float bevel, int bevelSteps);
/// Of radius 1.
Geometry Sphere(int segments, bool isDome);
Geometry Cylinder(float radius, float height, float bevel, Sweep sweep);
Geometry Capsule(float radius, float height, int segments);
Geometry Torus(float radius, float thickness, int sides, Sweep sweep);
/// Each point is a radius and a height.
Geometry Lathe(std::vector<Vector2> profile, Sweep sweep);
/// An outline in the xy plane, given a depth along z.
Geometry Extrusion(std::vector<Vector2> outline, float depth, float bevel);
Geometry Star(float outerRadius, float innerRadius, int points, float depth);
/// Each point is a position and the radius there.
Geometry Tube(std::span<const Vector4> path, int segments);
/// Of about radius 1.
Geometry Rock(int segments, int seed);
Geometry Plane(Vector2 size);
Geometry Disc(float radius, int segments);

/// A smooth curve through the points, with that many steps between neighbours.
std::vector<Vector4> Curve(std::span<const Vector4> points, int steps, bool isClosed);

} // namespace Platform::Primitives
