/*
 * Creates textures with fixed storage and a single level.
 */
#include "platform/Rendering/Gl/GlObject.h"

namespace Platform {

GlTexture MakeTexture(GLenum format, int width, int height, GLint wrap) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    // The default filter for shrinking expects mipmaps; with it, a texture of one level would not
    // count as complete by default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

} // namespace Platform
