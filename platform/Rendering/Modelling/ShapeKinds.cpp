/*
 * Reads a shape from a model file and builds its geometry. FindShapeKind picks the entry whose
 * name is a field of the shape; its build function takes that field as the size and the whole
 * shape for the optional fields. The readers at the top check the numbers and fill in defaults,
 * and Primitives relies on them for enough points and segments. A bad value fails on the node that
 * holds it.
 */
#include "platform/Rendering/Modelling/ShapeKinds.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Rendering/Modelling/Primitives.h"

namespace Platform {
namespace {

constexpr float kLongest = 10000.0f;
constexpr int kMostSegments = 64;
constexpr std::size_t kMostPoints = 100;
constexpr int kRoundSegments = 10;
constexpr int kRingSegments = 12;
constexpr int kCoarseSegments = 6;
constexpr float kDefaultDepth = 0.1f;
constexpr float kDefaultTubeRadius = 0.1f;
constexpr float kGemTable = 0.55f;
/// A gem is widest at this share of its height above its middle.
constexpr float kGemGirdle = 0.18f;

// The range applies to what the file says; the fallback is returned as it is.
int Count(const DataNode& shape, std::string_view key, int fallback, int least, int most = kMostSegments) {
    const auto field = shape.Find(key);
    return field ? field->InRange(least, most) : fallback;
}

int Segments(const DataNode& shape, int fallback) {
    return Count(shape, "segments", fallback, 3);
}

float Length(const DataNode& shape, std::string_view key, float fallback) {
    const auto field = shape.Find(key);
    return field ? field->InRange(0.0f, kLongest) : fallback;
}

template <class Vector>
Vector Size(const DataNode& node) {
    // One number fills all components. Zero passes here, unlike in ReadScale.
    const Vector size = node.IsNumber() ? Vector(node.As<float>()) : node.As<Vector>();
    if (glm::any(glm::lessThan(size, Vector(0.0f)))) node.Fail("expected no negative size");
    return size;
}

Primitives::Sweep ReadSweep(const DataNode& shape, int segmentsAllRound) {
    const auto field = shape.Find("arc");
    const float arc = field ? field->InRange(1.0f, 360.0f) : 360.0f;
    // Keeps the steps about as wide as in a full turn: 10 all round become 5 for 180 degrees, and
    // 90 degrees need 2.5, which rounds up to 3.
    const int fallback = std::max(3, CeilToInt(static_cast<float>(segmentsAllRound) * arc / 360.0f));
    // A full turn needs 3 segments to enclose anything, while a part of one can be a single step.
    return {Count(shape, "segments", fallback, field ? 1 : 3), arc};
}

// Callers lean on the least count: FlatPoints takes the first point, and Tube divides by the count
// less one.
std::vector<DataNode> Points(const DataNode& list, std::size_t least) {
    std::vector<DataNode> points = list.Items();
    if (points.size() < least || points.size() > kMostPoints) {
        list.Fail(fmt::format("expected {} to {} points", least, kMostPoints));
    }
    return points;
}

// The default of 1 leaves the points as they are, joined by straight lines.
std::vector<Vector4> Curved(std::span<const Vector4> points, const DataNode& shape, bool isClosed) {
    return Primitives::Curve(points, Count(shape, "curve", 1, 1, 12), isClosed);
}

std::vector<Vector2> FlatPoints(const DataNode& list, const DataNode& shape, bool isClosed) {
    std::vector<Vector4> points;
    for (const DataNode& point : Points(list, isClosed ? 3 : 2)) {
        points.emplace_back(point.As<Vector2>(), 0.0f, 0.0f);
    }
    // Repeated neighbours are dropped when the normals are made, so equal points would shrink to
    // one, with no edge to take a normal from.
    if (std::ranges::count(points, points.front()) == std::ssize(points))
        list.Fail("expected points that differ");
    const std::vector<Vector4> curve = Curved(points, shape, isClosed);
    return {curve.begin(), curve.end()};
}

Geometry Tapered(Geometry geometry, const DataNode& shape) {
    if (const auto taper = shape.Find("taper")) geometry.Taper(Size<Vector2>(*taper));
    return geometry;
}

// Meant for solids of about radius 1, so that the size is the radius along each axis. As it comes
// from ReadScale, a negative number is accepted and a zero is not.
Geometry Scaled(Geometry geometry, const DataNode& size) {
    geometry.Transform(glm::scale(Matrix4(1.0f), ReadScale(size)));
    return geometry;
}

Geometry Box(const DataNode& size, const DataNode& shape) {
    // Segments here are the steps of the bevel's rounding, not of a turn.
    const int steps = Count(shape, "segments", 1, 1, 8);
    return Tapered(Primitives::Box(Size<Vector3>(size), Length(shape, "bevel", 0.0f), steps), shape);
}

Geometry Sphere(const DataNode& size, const DataNode& shape) {
    return Scaled(Primitives::Sphere(Segments(shape, kRoundSegments), shape.Get("dome", false)), size);
}

Geometry Cylinder(const DataNode& size, const DataNode& shape) {
    const auto extent = Size<Vector2>(size);
    const float bevel = Length(shape, "bevel", 0.0f);
    return Tapered(Primitives::Cylinder(extent.x, extent.y, bevel, ReadSweep(shape, kRoundSegments)), shape);
}

Geometry Cone(const DataNode& size, const DataNode& shape) {
    const auto extent = Size<Vector2>(size);
    const float top = extent.y * 0.5f;
    // From the middle of the base to its rim and up to the tip, with the size as radius and
    // height.
    return Primitives::Lathe({{0.0f, -top}, {extent.x, -top}, {0.0f, top}}, ReadSweep(shape, kRoundSegments));
}

Geometry Capsule(const DataNode& size, const DataNode& shape) {
    const auto extent = Size<Vector2>(size);
    return Tapered(Primitives::Capsule(extent.x, extent.y, Segments(shape, kRoundSegments)), shape);
}

Geometry Torus(const DataNode& size, const DataNode& shape) {
    // The first is the distance from the axis to the middle of the ring's body, the second the
    // radius of that body.
    const auto radii = Size<Vector2>(size);
    return Primitives::Torus(radii.x, radii.y, Count(shape, "sides", 5, 3), ReadSweep(shape, kRingSegments));
}

Geometry Lathe(const DataNode& profile, const DataNode& shape) {
    return Primitives::Lathe(FlatPoints(profile, shape, false), ReadSweep(shape, kRoundSegments));
}

Geometry Polygon(const DataNode& outline, const DataNode& shape) {
    return Primitives::Extrusion(FlatPoints(outline, shape, true), Length(shape, "depth", kDefaultDepth),
                                 Length(shape, "bevel", 0.0f));
}

Geometry Star(const DataNode& size, const DataNode& shape) {
    const auto radii = Size<Vector2>(size);
    // Without a depth, the star is as thick as its inner radius.
    return Primitives::Star(radii.x, radii.y, Count(shape, "points", 5, 2), Length(shape, "depth", radii.y));
}

Geometry Tube(const DataNode& list, const DataNode& shape) {
    const auto radius = shape.Find("radius");
    const Vector2 radii = radius ? Size<Vector2>(*radius) : Vector2(kDefaultTubeRadius);
    const std::vector<DataNode> points = Points(list, 2);
    std::vector<Vector4> path;
    for (const DataNode& point : points) {
        auto numbers = point.As<std::vector<float>>();
        // Spreads the radii by the point's index, not by distance: 3 points with radii 0.2 and 0.1
        // get 0.2, 0.15 and 0.1. A point with a fourth number keeps its own radius.
        const float share = static_cast<float>(path.size()) / static_cast<float>(points.size() - 1);
        if (numbers.size() == 3) numbers.push_back(Lerp(radii.x, radii.y, share));
        if (numbers.size() != 4) point.Fail("expected [x, y, z] or [x, y, z, radius]");
        path.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    return Primitives::Tube(Curved(path, shape, false), Segments(shape, kCoarseSegments));
}

Geometry Gem(const DataNode& size, const DataNode& shape) {
    const auto extent = Size<Vector2>(size);
    const float top = extent.y * 0.5f;
    // Unlike in Tapered, taper is one number here, the flat top's radius as a share of the widest.
    // A gem of radius 1 and height 1 comes to a point at -0.5, is widest at 0.18 and by default
    // ends at 0.5 with a radius of 0.55.
    const float table = extent.x * Length(shape, "taper", kGemTable);
    return Primitives::Lathe({{0.0f, -top}, {extent.x, extent.y * kGemGirdle}, {table, top}, {0.0f, top}},
                             {Segments(shape, kCoarseSegments)});
}

Geometry Rock(const DataNode& size, const DataNode& shape) {
    return Scaled(Primitives::Rock(Segments(shape, kCoarseSegments), shape.Get("seed", 1)), size);
}

Geometry Plane(const DataNode& size, const DataNode& /*shape*/) {
    return Primitives::Plane(Size<Vector2>(size));
}

Geometry Disc(const DataNode& size, const DataNode& shape) {
    // The size is a single number, the radius.
    return Primitives::Disc(size.InRange(0.0f, kLongest), Segments(shape, kRoundSegments));
}

} // namespace

// The first entry that matches wins, so a shape with both "box" and "sphere" is a box. The table
// is static, which keeps the returned pointer valid after the call. A new kind must not be named
// like another kind's own field, or the shape could be taken for the wrong one.
const ShapeKind* FindShapeKind(const DataNode& shape) {
    static const ShapeKind kKinds[] = {
        {"box", {"bevel", "taper", "segments"}, Box},
        {"sphere", {"dome", "segments"}, Sphere},
        {"cylinder", {"bevel", "taper", "arc", "segments"}, Cylinder},
        {"cone", {"arc", "segments"}, Cone},
        {"capsule", {"taper", "segments"}, Capsule},
        {"torus", {"arc", "sides", "segments"}, Torus},
        {"lathe", {"arc", "curve", "segments"}, Lathe},
        {"polygon", {"depth", "bevel", "curve"}, Polygon},
        {"star", {"points", "depth"}, Star},
        {"tube", {"radius", "curve", "segments"}, Tube},
        {"gem", {"taper", "segments"}, Gem, true},
        {"rock", {"seed", "segments"}, Rock, true},
        {"plane", {}, Plane},
        {"disc", {"segments"}, Disc},
    };
    const auto kind = std::ranges::find_if(kKinds, [&](const ShapeKind& k) { return shape.Has(k.name); });
    return kind != std::end(kKinds) ? kind : nullptr;
}

Vector3 ReadScale(const DataNode& node) {
    const Vector3 scale = node.IsNumber() ? Vector3(node.As<float>()) : node.As<Vector3>();
    // A zero would flatten the geometry and leave a scaling matrix without an inverse. Negative
    // numbers pass and mirror it.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) node.Fail("expected no zero");
    return scale;
}

} // namespace Platform
