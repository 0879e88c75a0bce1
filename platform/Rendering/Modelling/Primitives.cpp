/*
 * Builds solids as grids of vertices, with flat faces where a surface has to be closed. Most round
 * solids go one way: AddArc or WithNormals makes an Outline, with x as the distance from the axis,
 * and Spin sweeps it about y. The others lay out their own vertices. Outlines run
 * counter-clockwise, so that outward is to the right of travel. A hard edge is made of points that
 * share a position but not a normal, so such repeats in a grid have to stay.
 */
#include "platform/Rendering/Modelling/Primitives.h"

#include "platform/Core/Random.h"

namespace Platform::Primitives {
namespace {

/// The cosine of the sharpest corner that is still shaded smoothly: 50 degrees.
constexpr float kSmoothCosine = 0.64f;
constexpr float kRockRoughness = 0.24f;
/// Keeps the bevel of a needle-sharp corner from shooting far inward.
constexpr float kLeastMitre = 0.35f;

/// A point of a flat outline. A sharp corner is two of them, with different normals.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
    /// Moves both of its edges outward by one unit.
    Vector2 mitre;
};

using Outline = std::vector<OutlinePoint>;

Vector2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vector2 Unit(Vector2 vector) {
    return Normalized(Vector3(vector, 0.0f));
}

/// The points run counter-clockwise. A closed outline ends with its first point again.
Outline WithNormals(std::vector<Vector2> points, bool isClosed) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (isClosed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    const std::size_t count = points.size();
    // The edge turned a quarter clockwise, with its length kept as its weight: (1, 0) gives (0,
    // -1).
    const auto outward = [&](std::size_t from) {
        const Vector2 edge = points[(from + 1) % count] - points[from % count];
        return Vector2(edge.y, -edge.x);
    };

    Outline outline;
    // A closed outline takes one more turn to repeat its first corner. The end of an open one has
    // a single edge, which serves as both before and after.
    for (std::size_t i = 0; i < count + (isClosed ? 1 : 0); ++i) {
        const Vector2 before = outward(i > 0 || isClosed ? i + count - 1 : i);
        const Vector2 after = i + 1 < count || isClosed ? outward(i) : before;
        const float cosine = glm::dot(Unit(before), Unit(after));
        // Normals (1, 0) and (0, 1) have a cosine of 0 and give (1, 1), which moves both edges by
        // one. Below a cosine of -0.65 the divisor stays at its least, and the mitre comes out
        // shorter than that.
        const Vector2 mitre = (Unit(before) + Unit(after)) / std::max(1.0f + cosine, kLeastMitre);
        if (cosine >= kSmoothCosine) {
            // The longer edge has more say, so that a narrow bevel does not bend the face beside it.
            outline.push_back({points[i % count], Unit(before + after), mitre});
        } else {
            outline.push_back({points[i % count], Unit(before), mitre});
            outline.push_back({points[i % count], Unit(after), mitre});
        }
    }
    return outline;
}

// Both ends are included, which makes steps + 1 points. With a radius of 0 they share one position
// and differ in their normals, which gives a hard corner. The mitre is left empty, as Extrusion
// alone reads it.
void AddArc(Outline& outline, Vector2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = Direction(Lerp(fromDegrees, toDegrees, Share(step, steps)));
        outline.push_back({center + normal * radius, normal});
    }
}

Vector3 Spun(Vector2 point, Vector2 heading) {
    return {point.x * heading.x, point.y, point.x * heading.y};
}

// Rows of the grid are headings and columns are profile points. An arc of 180 runs from -90 to 90
// degrees; at a full turn the last row lies on the first and closes the surface.
Geometry Spin(const Outline& profile, Sweep sweep) {
    std::vector<MeshVertex> grid;
    for (int step = 0; step <= sweep.segments; ++step) {
        const Vector2 heading = Direction(sweep.arc * (Share(step, sweep.segments) - 0.5f));
        for (const OutlinePoint& point : profile) {
            grid.push_back({Spun(point.position, heading), Spun(point.normal, heading)});
        }
    }
    Geometry geometry;
    geometry.AddGrid(grid, profile.size());
    if (sweep.arc >= 360.0f) return geometry;

    // A partial sweep is open at both ends, so each gets the profile as a flat face that looks
    // away from the solid.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 heading = Direction(sweep.arc * 0.5f * side);
        std::vector<Vector3> cut;
        for (const OutlinePoint& point : profile) cut.push_back(Spun(point.position, heading));
        geometry.AddFace(cut, Vector3(-heading.y, 0.0f, heading.x) * side);
    }
    return geometry;
}

// A meridian covers half a turn, so it takes half the segments, rounded up: 10 give 5 rings.
int RingsOfSphere(int segments) {
    return std::max(2, (segments + 1) / 2);
}

} // namespace

Geometry Box(Vector3 size, float bevel, int bevelSteps) {
    const Vector3 half = size * 0.5f;
    // The bevel is held to the smallest half extent, or core would turn negative.
    const float radius = std::min({bevel, half.x, half.y, half.z});
    const Vector3 core = half - radius;
    const int steps = radius > 0.0f ? bevelSteps : 1;
    const Vector2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int columns = 4 * (steps + 1) + 1;

    // A sphere whose eight octants are pulled apart to the corners.
    Geometry geometry;
    std::vector<MeshVertex> grid;
    for (const float side : {-1.0f, 1.0f}) {
        for (int row = 0; row <= steps; ++row) {
            const Vector2 latitude = Direction(90.0f * Share(side < 0.0f ? row - steps : row, steps));
            for (int column = 0; column < columns; ++column) {
                const int quadrant = column / (steps + 1) % 4;
                // Neighbouring quadrants meet at the same angle but at different corners, so the
                // strip between them is a flat wall. With one step, columns 1 and 2 both stand at
                // 90 degrees.
                const Vector3 normal =
                    Spun(latitude, Direction(90.0f * Share(quadrant * steps + column % (steps + 1), steps)));
                const Vector3 corner = core * Vector3(quadrants[quadrant].x, side, quadrants[quadrant].y);
                grid.push_back({corner + normal * radius, normal});
            }
        }
        std::vector<Vector3> lid;
        for (const Vector2& corner : quadrants)
            lid.emplace_back(core.x * corner.x, half.y * side, core.z * corner.y);
        geometry.AddFace(lid, kUp * side);
    }
    geometry.AddGrid(grid, columns);
    return geometry;
}

Geometry Sphere(int segments, bool isDome) {
    const int rings = RingsOfSphere(segments);
    Outline profile;
    // A dome begins with a flat base from the axis to the rim. The arc repeats the rim point with
    // an outward normal, which keeps that edge hard.
    if (isDome) profile = {{{0.0f, 0.0f}, {0.0f, -1.0f}}, {{1.0f, 0.0f}, {0.0f, -1.0f}}};
    AddArc(profile, {}, 1.0f, isDome ? 0.0f : -90.0f, 90.0f, isDome ? (rings + 1) / 2 : rings);
    return Spin(profile, {segments});
}

Geometry Cylinder(float radius, float height, float bevel, Sweep sweep) {
    const float top = height * 0.5f;
    // Each bevel is one step, with normals that go from the cap's to the wall's. At 0 both arcs
    // shrink to hard corners.
    const float edge = std::min({bevel, radius, top});
    Outline profile{{{0.0f, -top}, {0.0f, -1.0f}}};
    AddArc(profile, {radius - edge, edge - top}, edge, -90.0f, 0.0f, 1);
    AddArc(profile, {radius - edge, top - edge}, edge, 0.0f, 90.0f, 1);
    profile.push_back({{0.0f, top}, {0.0f, 1.0f}});
    return Spin(profile, sweep);
}

Geometry Capsule(float radius, float height, int segments) {
    // The height includes both caps: radius 0.5 and height 2 leave 0.5 on either side of the
    // middle. A height below twice the radius gives a sphere of that radius.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    const int steps = (RingsOfSphere(segments) + 1) / 2;
    Outline profile;
    AddArc(profile, {0.0f, -straight}, radius, -90.0f, 0.0f, steps);
    AddArc(profile, {0.0f, straight}, radius, 0.0f, 90.0f, steps);
    return Spin(profile, {segments});
}

Geometry Torus(float radius, float thickness, int sides, Sweep sweep) {
    Outline profile;
    AddArc(profile, {radius, 0.0f}, thickness, 0.0f, 360.0f, sides);
    return Spin(profile, sweep);
}

Geometry Lathe(std::vector<Vector2> profile, Sweep sweep) {
    // Closed along the axis, the profile has an area whose sign tells which way it runs. The
    // profile must not be empty.
    std::vector<Vector2> toTheAxis = profile;
    toTheAxis.insert(toTheAxis.end(), {{0.0f, profile.back().y}, {0.0f, profile.front().y}});
    if (SignedArea(toTheAxis) < 0.0f) std::ranges::reverse(profile);
    return Spin(WithNormals(std::move(profile), false), sweep);
}

Geometry Extrusion(std::vector<Vector2> outline, float depth, float bevel) {
    if (SignedArea(outline) < 0.0f) std::ranges::reverse(outline);
    const Outline rim = WithNormals(std::move(outline), true);
    const float half = depth * 0.5f;
    // A bevel deeper than half the depth brings both walls together at z = 0.
    const float shoulder = std::max(0.0f, half - bevel);

    Geometry geometry;
    std::vector<MeshVertex> grid;
    const auto addWall = [&](float z) {
        for (const OutlinePoint& point : rim) grid.push_back({{point.position, z}, {point.normal, 0.0f}});
    };
    const auto addFace = [&](float side) {
        std::vector<Vector3> face;
        for (const OutlinePoint& point : rim) {
            face.emplace_back(point.position - point.mitre * bevel, half * side);
            grid.push_back({face.back(), kForward * side});
        }
        // A sharp corner is two rim points with one mitre, which land on the same spot here, and
        // the last point repeats the first. The flat face takes each corner once, while the grid
        // keeps them all.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        face.pop_back();
        geometry.AddFace(face, kForward * side);
    };
    // The calls append the grid's rows from one face to the other, so their order is the order of
    // the surface.
    addFace(-1.0f);
    addWall(-shoulder);
    addWall(shoulder);
    addFace(1.0f);
    geometry.AddGrid(grid, rim.size());
    return geometry;
}

Geometry Star(float outerRadius, float innerRadius, int points, float depth) {
    const auto corner = [&](int i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        return Vector3(Direction(90.0f + 180.0f * Share(i, points)) * radius, 0.0f);
    };
    Geometry geometry;
    for (const Vector3& side : {-kForward, kForward}) {
        for (int i = 0; i < points * 2; ++i) {
            // A facet slopes from the raised centre to corners at z = 0, so side is only its rough
            // direction. With 5 points the corners stand 36 degrees apart, starting straight up.
            const Vector3 facet[] = {side * depth * 0.5f, corner(i), corner(i + 1)};
            geometry.AddFace(facet, side);
        }
    }
    geometry.Facet();
    return geometry;
}

Geometry Tube(std::span<const Vector4> path, int segments) {
    Geometry geometry;
    std::vector<MeshVertex> grid;
    Vector3 across;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector4 before = path[i] - path[i > 0 ? i - 1 : i];
        const Vector4 after = path[std::min(i + 1, path.size() - 1)] - path[i];
        const Vector3 along = Normalized(Normalized(before) + Normalized(after));
        // Carried over from the ring before, so that the tube never twists.
        across = Normalized(across - along * glm::dot(across, along));
        // With nothing left to carry over, any direction square to the path will do. The second
        // choice is for a path close to z, where the first cross product would nearly vanish.
        if (across == Vector3())
            across = Normalized(glm::cross(along, std::abs(along.z) < 0.9f ? kForward : kUp));
        // Tilts the normals against a change of radius: growing from 0.1 to 0.3 over a length of 1
        // leans them back along the path by 0.2 for each 1 outward.
        const Vector3 widening = along * (before.w + after.w);
        const float length = glm::length(Vector3(before)) + glm::length(Vector3(after));

        std::vector<Vector3> ring;
        for (int step = 0; step <= segments; ++step) {
            const Vector2 heading = Direction(360.0f * Share(step, segments));
            const Vector3 outward = across * heading.x + glm::cross(along, across) * heading.y;
            grid.push_back({Vector3(path[i]) + outward * path[i].w, Normalized(outward * length - widening)});
            if (step < segments) ring.push_back(grid.back().position);
        }
        if (i == 0) geometry.AddFace(ring, -along);
        if (i + 1 == path.size()) geometry.AddFace(ring, along);
    }
    geometry.AddGrid(grid, segments + 1);
    return geometry;
}

Geometry Rock(int segments, int seed) {
    RandomGenerator random(static_cast<std::uint32_t>(seed));
    const int rings = RingsOfSphere(segments) + 1;
    std::vector<MeshVertex> grid;
    for (int ring = 0; ring <= rings; ++ring) {
        const std::size_t first = grid.size();
        const bool isPole = ring == 0 || ring == rings;
        const Vector2 latitude = Direction(180.0f * Share(ring, rings) - 90.0f);
        for (int step = 0; step < (isPole ? 1 : segments); ++step) {
            const Vector3 outward = Spun(latitude, Direction(180.0f * Share(step * 2 + ring, segments)));
            grid.push_back({outward + random.InsideUnitSphere() * kRockRoughness, outward});
        }
        // Fills a pole's row with its one vertex and ends other rows with a copy of their first,
        // so that the random shift agrees on both sides of the seam.
        grid.resize(first + segments + 1, MeshVertex(grid[first]));
    }
    Geometry geometry;
    geometry.AddGrid(grid, segments + 1);
    return geometry;
}

Geometry Plane(Vector2 size) {
    const Vector2 half = size * 0.5f;
    const Vector3 corners[] = {
        {-half.x, 0.0f, -half.y}, {half.x, 0.0f, -half.y}, {half.x, 0.0f, half.y}, {-half.x, 0.0f, half.y}};
    Geometry geometry;
    geometry.AddFace(corners, kUp);
    return geometry;
}

Geometry Disc(float radius, int segments) {
    return Spin({{{radius, 0.0f}, {0.0f, 1.0f}}, {{0.0f, 0.0f}, {0.0f, 1.0f}}}, {segments});
}

std::vector<Vector4> Curve(std::span<const Vector4> points, int steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // Past the ends, a closed curve wraps round and an open one repeats its end point.
    const auto at = [&](int i) {
        return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Vector4> curve;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Vector4 leaving = (at(i + 1) - at(i - 1)) * 0.5f;
        const Vector4 arriving = (at(i + 2) - at(i)) * 0.5f;
        const Vector4 chord = at(i + 1) - at(i);
        // The end of a stretch is left to the next one. 3 points with 4 steps give 9 when open,
        // with the last added below, and 12 when closed, with the first not repeated. One step
        // gives back the points themselves.
        for (int step = 0; step < steps; ++step) {
            const float t = Share(step, steps);
            // The last term bends the straight chord so that the curve has the leaving and
            // arriving slopes at its ends, and it vanishes at both. The fourth component, a tube's
            // radius, is smoothed along with the position.
            curve.push_back(at(i) + chord * t +
                            t * (1.0f - t) * ((leaving - chord) * (1.0f - t) - (arriving - chord) * t));
        }
    }
    if (!isClosed) curve.push_back(points.back());
    return curve;
}

} // namespace Platform::Primitives
