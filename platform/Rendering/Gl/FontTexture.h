#pragma once

#include "platform/Rendering/Gl/GlObject.h"

namespace Platform {

/// The font's distance field, in the red channel of a texture.
class FontTexture {
public:
    /// Binds it to the active unit, with every glyph that has been laid out so far.
    void Bind();

private:
    GlTexture _texture;
    int _size = 0;
    int _revision = -1;
};

} // namespace Platform
