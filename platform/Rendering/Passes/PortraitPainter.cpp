/*
 * Renders a model off screen into a bitmap. Paint has a Sitter walk the tree of parts, collecting
 * draws and world-space points. The points decide the camera in Framing, the draws go to the mesh
 * painter, and the enlarged picture is read back and shrunk. KeptState wraps the drawing, so that
 * a pass under way can go on.
 */
#include "platform/Rendering/Passes/PortraitPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Rendering/Gl/RenderTarget.h"

namespace Platform {
namespace {

/// Drawn up to this many times as large, to reach that many pixels, and then shrunk for smooth edges.
constexpr int kOversampling = 3;
constexpr int kAmpleCanvas = 768;
/// In radii of the model: a long lens flatters.
constexpr float kEyeDistance = 6.0f;
constexpr float kMargin = 1.05f;

/// Puts the state that a portrait disturbs back as it was.
class KeptState {
public:
    KeptState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_layout);
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
        for (auto& [capability, wasOn] : _switches) wasOn = glIsEnabled(capability);
    }

    ~KeptState() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glUseProgram(_program);
        glBindVertexArray(_layout);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        for (const auto& [capability, wasOn] : _switches)
            wasOn ? glEnable(capability) : glDisable(capability);
    }

private:
    GLint _framebuffer = 0;
    GLint _program = 0;
    GLint _layout = 0;
    std::array<GLint, 4> _viewport{};
    std::pair<GLenum, bool> _switches[3] = {
        {GL_DEPTH_TEST, false}, {GL_SCISSOR_TEST, false}, {GL_BLEND, false}};
};

struct Sitter {
    std::vector<MeshDraw> draws;
    std::vector<Vector3> points;

    void Add(const ModelPart& part, const Matrix4& parentToWorld) {
        // Hides everything below the part as well, since the inner parts are not visited.
        if (part.isHidden) return;
        const Matrix4 toWorld = glm::translate(parentToWorld, part.position) * glm::mat4_cast(part.rotation);
        if (part.mesh && part.mesh->TriangleCount() > 0) {
            // The camera looks along +z, so the world z of the centre serves as depth. Its
            // distance from the eye differs only by a constant.
            const Vector4 center = toWorld * Vector4(part.mesh->GetBounds().Center(), 1.0f);
            draws.emplace_back(*part.mesh, part.material, toWorld, center.z);
            for (const Vector3& point : part.mesh->Vertices())
                points.emplace_back(toWorld * Vector4(point, 1.0f));
        }
        for (const ModelPart& inner : part.parts) Add(inner, toWorld);
    }
};

template <class Map>
Bounds BoundsOf(std::span<const Vector3> points, Map map) {
    // Starts from a real point, as starting from zero would pull the origin into the box. There
    // must be at least one point.
    Bounds bounds{map(points.front()), map(points.front())};
    for (const Vector3& point : points)
        bounds = {glm::min(bounds.min, map(point)), glm::max(bounds.max, map(point))};
    return bounds;
}

Ambience StudioLight() {
    Ambience studio;
    studio.fogStart = 1e5f;
    studio.fogEnd = 2e5f;
    studio.mistTop = -1e5f;
    studio.mistBottom = -2e5f;
    studio.keyDirection = {0.3f, 0.62f, -0.72f};
    return studio;
}

/// Looks along +z, and frames the points as tightly as the zoom asks.
View Framing(std::span<const Vector3> points, float zoom, int pixels) {
    const Bounds box = BoundsOf(points, std::identity());
    const float radius = glm::length(box.Size()) * 0.5f;
    const Vector3 eye = box.Center() - kForward * radius * kEyeDistance;
    // Dividing by the distance ahead gives each point's slope as seen from the eye, so near parts
    // count for as much room as they take in the picture.
    const Bounds seen = BoundsOf(points, [&](Vector3 point) { return (point - eye) / (point.z - eye.z); });
    const float half = std::max(seen.Size().x, seen.Size().y) * 0.5f * kMargin / zoom;
    // The model's centre is 6 radii away and its points lie between 5 and 7, so planes at 4 and 8
    // radii clip nothing.
    const float near = radius * (kEyeDistance - 2.0f);
    const Vector3 low = (seen.Center() - half) * near;
    const Vector3 high = (seen.Center() + half) * near;
    // This projection expects to look along -z, so z is flipped before it applies. The window may
    // lie off centre, which centres the model without turning the camera.
    const Matrix4 lookingBack = glm::frustumRH_NO(low.x, high.x, low.y, high.y, near, near * 2.0f);
    return {glm::translate(Matrix4(1.0f), -eye), glm::scale(lookingBack, {1.0f, 1.0f, -1.0f}), pixels,
            StudioLight()};
}

} // namespace

Bitmap PortraitPainter::Paint(const Model& model, int size) {
    Sitter sitter;
    sitter.Add(model.root, glm::mat4_cast(Euler(model.portraitTurn)));
    if (sitter.draws.empty()) return {size, size};
    // Solid kinds come first, then the see-through ones, each kind from far to near, as blending
    // needs. Draw keeps this order, where DrawInAnyOrder would sort again.
    std::ranges::stable_sort(sitter.draws, {},
                             [](const MeshDraw& draw) { return std::pair(draw.kind, -draw.depth); });

    // The size must be positive. A size of 128 would need 6 times and is held at 3, 400 is drawn
    // at 2 times, and 768 or more at its own size.
    const int factor = std::clamp(CeilToInt(double{kAmpleCanvas} / size), 1, kOversampling);
    Bitmap large(size * factor, size * factor);
    // Declared before the target, so it is destroyed after it and the former framebuffer is bound
    // last.
    const KeptState kept;
    const RenderTarget target({large.width, large.height}, 0);
    glDisable(GL_SCISSOR_TEST);
    target.Begin();
    _meshes.SetView(Framing(sitter.points, model.portraitZoom, large.height));
    DrawStats uncounted;
    _meshes.Draw(sitter.draws, uncounted);
    glReadPixels(0, 0, large.width, large.height, GL_RGBA, GL_UNSIGNED_BYTE, large.pixels.data());
    return large.Shrunk(factor);
}

} // namespace Platform
