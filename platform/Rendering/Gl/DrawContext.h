#pragma once

#include "platform/Rendering/DrawStats.h"
#include "platform/Rendering/Gl/FontTexture.h"
#include "platform/Rendering/Gl/SpriteAtlas.h"

namespace Platform {

/// What the passes of one frame share. The screens' pass finds the viewport set to the view, unit 0 active,
/// premultiplied blending on, and the depth test, culling and scissor off, and leaves them so.
struct DrawContext {
    /// The view's bottom left on the surface, and its size, in pixels.
    glm::ivec2 viewOrigin;
    glm::ivec2 viewSize;
    SpriteAtlas& sprites;
    FontTexture& font;
    DrawStats stats;
};

} // namespace Platform
