/*
 * Takes the camera's place, axes and lens from its matrices once, then answers questions of depth,
 * size, fog and visibility from them.
 */
#include "platform/Rendering/Passes/View.h"

#include "platform/Rendering/Gl/ShaderProgram.h"

namespace Platform {
namespace {

constexpr float kLeastDepth = 0.05f;
constexpr float kLeastPixelRadius = 0.6f;

// The floor avoids division by zero, and also covers points behind the eye and fog of no
// thickness.
float Reciprocal(float length) {
    return 1.0f / std::max(length, kLeastDepth);
}

} // namespace

// Expects a perspective projection and an unscaled `worldToEye`, as the columns of its inverse are
// used as unit axes. With `projection[1][1]` at 2 and 1000 pixels of height, a unit spans 1000
// pixels one unit ahead and 100 at depth 10.
View::View(const Matrix4& worldToEye, const Matrix4& projection, int pixelHeight, const Ambience& light)
    : viewProjection(projection * worldToEye),
      halfExtent(1.0f / projection[0][0], 1.0f / projection[1][1]),
      ambience(light),
      _pixelsPerUnitAhead(projection[1][1] * static_cast<float>(pixelHeight) * 0.5f) {
    const Matrix4 eyeToWorld = glm::inverse(worldToEye);
    right = eyeToWorld[0];
    up = eyeToWorld[1];
    forward = eyeToWorld[2];
    eye = eyeToWorld[3];
    // A point on the right edge, `forward + right * halfExtent.x`, gives zero against the first
    // normal; points further out give more.
    _sideNormals = {Normalized(right - forward * halfExtent.x), Normalized(-right - forward * halfExtent.x),
                    Normalized(up - forward * halfExtent.y), Normalized(-up - forward * halfExtent.y)};
}

float View::PixelsPerUnit(Vector3 point) const {
    return _pixelsPerUnitAhead * Reciprocal(Depth(point));
}

float View::Clearness(Vector3 point) const {
    // With fog from 20 to 60, a depth of 50 gives 10 / 40 = 0.25.
    return Clamp01((ambience.fogEnd - Depth(point)) * Reciprocal(ambience.fogEnd - ambience.fogStart));
}

bool View::Sees(Vector3 center, float radius) const {
    const Vector3 offset = center - eye;
    // The side planes pass through the eye, so the offset from it is enough. A ball that merely
    // touches a side still counts as seen.
    return std::ranges::all_of(_sideNormals,
                               [&](Vector3 normal) { return glm::dot(offset, normal) < radius; }) &&
           Depth(center) > -radius && Depth(center) - radius < ambience.fogEnd &&
           radius * PixelsPerUnit(center) > kLeastPixelRadius;
}

void View::Apply(const ShaderProgram& program) const {
    program.Set("uViewProjection", viewProjection);
    program.Set("uEye", eye);
    program.Set("uZenithColor", ambience.zenithColor);
    program.Set("uSkyColor", ambience.skyColor);
    program.Set("uHorizonColor", ambience.horizonColor);
    program.Set("uValleyColor", ambience.valleyColor);
    program.Set("uSunColor", ambience.sunColor);
    program.Set("uSunDirection", Normalized(ambience.sunDirection));
    program.Set("uKeyDirection", Normalized(ambience.keyDirection));
    program.Set("uKeyColor", ambience.keyColor);
    program.Set("uFillColor", ambience.fillColor);
    program.Set("uBounceColor", ambience.bounceColor);
    program.Set("uRimColor", ambience.rimColor);
    program.Set("uFog", Vector2(ambience.fogStart, Reciprocal(ambience.fogEnd - ambience.fogStart)));
    program.Set("uMist", Vector2(ambience.mistTop, Reciprocal(ambience.mistTop - ambience.mistBottom)));
}

} // namespace Platform
