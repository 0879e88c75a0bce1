/*
 * Collects the corners of textured cards and draws them together when the texture changes or a
 * caller flushes.
 */
#include "platform/Rendering/Passes/SpritePainter.h"

namespace Platform {

void SpritePainter::SetView(const View& view) {
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
}

void SpritePainter::Add(const Card& card, const SpriteRegion& picture, Color color, DrawStats& stats) {
    // The waiting corners belong to the old texture, so they must be drawn before `_texture` is
    // replaced.
    if (picture.texture != _texture) Flush(stats);
    _texture = picture.texture;
    card.ForEachCorner(picture.uv, [&](Vector3 position, Vector2 uv) {
        _vertices.push_back({position, uv, color});
    });
}

void SpritePainter::Flush(DrawStats& stats) {
    if (_vertices.empty()) return;
    _program.Use();
    glBindTexture(GL_TEXTURE_2D, _texture);
    _stream.Draw(_vertices, stats);
    _vertices.clear();
}

} // namespace Platform
