#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Text/TextLabel.h"

namespace Platform {

/// One glyph to draw, in ems, with y up.
struct GlyphQuad {
    Rect area;
    /// In 0..1 of the font atlas; `position` belongs to the area's bottom left.
    Rect uv;
    /// From a colour tag; otherwise the label's own.
    std::optional<Color> color;
};

/// Rich text set in the game's font. The block is centred on y = 0; by its alignment x = 0 is its left
/// edge, middle or right edge.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vector2 size;
};

/// Breaks lines at "\n", and between words when `wrapWidth` (in ems) is above 0.
TextLayout LayOutText(std::string_view richText, TextAlignment alignment, float wrapWidth = 0.0f);
/// The text as a reader sees it, without its tags.
std::string PlainText(std::string_view richText);

/// The signed distance field of the glyphs laid out so far, one byte a pixel, row 0 at v = 0.
/// 128 is a glyph's edge, and 0 is `kSpread` ems outside it.
struct FontAtlas {
    static constexpr float kSpread = 0.2f;

    int size = 0;
    std::span<const std::uint8_t> pixels;
    /// Rises whenever a glyph is added.
    int revision = 0;
};

FontAtlas GetFontAtlas();

} // namespace Platform
