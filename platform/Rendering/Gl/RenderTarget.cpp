/*
 * Builds an offscreen framebuffer and readies it for a pass. Depth is always a renderbuffer;
 * colour is a texture, or a multisampled renderbuffer when samples are asked for. Another target's
 * depth may later replace its own.
 */
#include "platform/Rendering/Gl/RenderTarget.h"

namespace Platform {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size) {
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        // With 0 samples this allocates plain storage, so one call serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 0) {
        attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        _texture = MakeTexture(GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    }
}

void RenderTarget::ShareDepthOf(const RenderTarget& other) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, other._depth.Name());
    // Swaps in a fresh name without storage and deletes the old buffer, which is no longer
    // attached by now.
    _depth = {};
}

void RenderTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _size.x, _size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys the depth mask, so writing has to be on before `glClear`. A target that
    // shares its depth clears the other's as well.
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace Platform
