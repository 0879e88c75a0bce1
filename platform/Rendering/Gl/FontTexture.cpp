/*
 * Keeps a texture in step with the font atlas, uploading only when its size or revision has
 * changed.
 */
#include "platform/Rendering/Gl/FontTexture.h"

#include "platform/Text/TextLayout.h"

namespace Platform {

void FontTexture::Bind() {
    const FontAtlas atlas = GetFontAtlas();
    // Storage from `MakeTexture` cannot be resized, so a new size needs a new texture.
    if (atlas.size != _size) _texture = MakeTexture(GL_R8, atlas.size, atlas.size);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (atlas.size == _size && atlas.revision == _revision) return;

    _size = atlas.size;
    _revision = atlas.revision;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size, _size, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels.data());
}

} // namespace Platform
