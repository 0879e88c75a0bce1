/*
 * Keeps the world in an offscreen picture and smooths its edges in one of two ways. With samples,
 * drawing stays in `_drawn` until `Show` resolves it; without, `SmoothEdges` filters it into
 * `_smoothed`, where later drawing continues. The calls must run as `Begin`, `SmoothEdges`,
 * `Show`.
 */
#include "platform/Rendering/Passes/WorldCanvas.h"

namespace Platform {
namespace {

constexpr int kSamples = 4;
constexpr Color kBarColor = Color::Hex(0x171230);

// Asks the driver, so a GL context must be current when the canvas is built with automatic
// smoothing.
bool IsDrawnInSoftware() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
}

int SamplesFor(EdgeSmoothing smoothing) {
    if (smoothing == EdgeSmoothing::Automatic) return IsDrawnInSoftware() ? 0 : kSamples;
    return smoothing == EdgeSmoothing::Multisampling ? kSamples : 0;
}

void Copy(const RenderTarget& from, GLuint to, glm::ivec2 origin) {
    const glm::ivec2 size = from.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, to);
    // Only the reading side moves to the source; the drawing side stays on `to`.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

} // namespace

WorldCanvas::WorldCanvas(EdgeSmoothing smoothing) : _samples(SamplesFor(smoothing)) {}

void WorldCanvas::Begin(glm::ivec2 size) {
    if (!_drawn || _drawn->Size() != size) {
        _drawn.emplace(size, _samples);
        _smoothed.emplace(size, 0);
        // What is drawn after the filter goes into `_smoothed`, but must still be hidden by the
        // meshes in `_drawn`.
        if (_samples == 0) _smoothed->ShareDepthOf(*_drawn);
    }
    _drawn->Begin();
}

void WorldCanvas::SmoothEdges(DrawStats& stats) {
    if (_samples > 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _smoothed->Framebuffer());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _filter.Use();
    _filter.Set("uPixel", 1.0f / Vector2(_drawn->Size()));
    glBindTexture(GL_TEXTURE_2D, _drawn->Texture());
    // The vertex array supplies no data, so the shader has to place the three corners by their
    // index.
    glBindVertexArray(_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.Count(1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
}

void WorldCanvas::Show(glm::ivec2 viewOrigin) {
    // Samples can only be resolved in place and into the same format, which the window may not have.
    if (_samples > 0) Copy(*_drawn, _smoothed->Framebuffer(), {0, 0});
    // Clearing must come before the copy, or it would wipe the picture.
    ShowNothing(viewOrigin, _drawn->Size());
    Copy(*_smoothed, 0, viewOrigin);
}

void WorldCanvas::ShowNothing(glm::ivec2 viewOrigin, glm::ivec2 viewSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1.0f);
    // A clear ignores the viewport, so the bars are coloured as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewOrigin.x, viewOrigin.y, viewSize.x, viewSize.y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Suits premultiplied colours, whose alpha has already been applied.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Platform
