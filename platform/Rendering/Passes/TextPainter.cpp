#include "platform/Rendering/Passes/TextPainter.h"

#include "platform/Text/TextLayout.h"

namespace Platform {
namespace {

constexpr float kEmsPerFieldUnit = 2.0f * FontAtlas::kSpread;
constexpr float kGlyphEdge = 0.5f;
/// In ems: strokes are thickened a little, and the outline drops like a shadow.
constexpr float kBoldening = 0.014f;
constexpr float kOutlineDropShare = 0.25f;
/// A far outline stays this many pixels wide for as long as the distance field reaches.
constexpr float kLeastOutlinePixels = 1.3f;

} // namespace

void TextPainter::SetView(const View& view) {
    _program.Use();
    _program.Set("uViewProjection", view.viewProjection);
}

void TextPainter::Add(const WorldText& text, Card em, const View& view) {
    const TextLayout layout = LayOutText(text.Text(), text.alignment);
    if (const float width = layout.size.x * text.fontSize; text.maxWidth > 0.0f && width > text.maxWidth) {
        em.toRight *= text.maxWidth / width;
        em.toTop *= text.maxWidth / width;
    }
    const float pixelsPerEm = glm::length(em.toTop) * view.PixelsPerUnit(em.center);
    const float sharpness = pixelsPerEm * kEmsPerFieldUnit;
    const float opacity = text.OpacityAt(view.Depth(em.center)) * view.Clearness(em.center);

    const auto addGlyph = [&](const GlyphQuad& glyph, Color color, float growth, float drop) {
        const Vector2 middle = glyph.area.Center();
        const Card card{em.center + em.toRight * middle.x + em.toTop * (middle.y - drop),
                        em.toRight * glyph.area.size.x * 0.5f, em.toTop * glyph.area.size.y * 0.5f};
        // The edge must have faded out where the field ends, or the glyph's rectangle would show.
        const float edge = std::max(kGlyphEdge - growth / kEmsPerFieldUnit, 0.5f / sharpness);
        card.ForEachCorner(glyph.uv, [&](Vector3 position, Vector2 uv) {
            _vertices.push_back({position, uv, color, edge, sharpness});
        });
    };
    if (text.outlineWidth > 0.0f) {
        const float width = std::max(text.outlineWidth, kLeastOutlinePixels / pixelsPerEm);
        const Color color = Premultiplied(text.outlineColor, opacity * opacity);
        for (const GlyphQuad& glyph : layout.glyphs) {
            addGlyph(glyph, color, width + kBoldening, text.outlineWidth * kOutlineDropShare);
        }
    }
    for (const GlyphQuad& glyph : layout.glyphs) {
        addGlyph(glyph, Premultiplied(glyph.color.value_or(text.color.WithAlpha(1.0f)), opacity), kBoldening,
                 0.0f);
    }
}

void TextPainter::Flush(DrawContext& context) {
    if (_vertices.empty()) return;
    _program.Use();
    context.font.Bind();
    _stream.Draw(_vertices, context.stats);
    _vertices.clear();
}

} // namespace Platform
