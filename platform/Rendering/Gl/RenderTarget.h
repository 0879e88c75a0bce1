#pragma once

#include "platform/Core/Math.h"
#include "platform/Rendering/Gl/GlObject.h"

namespace Platform {

/// A colour and a depth buffer to draw into, away from the window.
class RenderTarget {
public:
    /// With 0 samples the colours are a texture; with more they can only be resolved. Leaves itself bound.
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer.Name(); }
    GLuint Texture() const { return _texture.Name(); }

    /// Tests against the depth buffer of another target of the same size in place of its own.
    void ShareDepthOf(const RenderTarget& other);
    /// Binds it, with the viewport set to all of it, and clears it for a pass that tests depth.
    void Begin() const;

private:
    glm::ivec2 _size;
    GlFramebuffer _framebuffer;
    GlTexture _texture;
    GlRenderbuffer _samples;
    GlRenderbuffer _depth;
};

} // namespace Platform
