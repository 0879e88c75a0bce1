#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Text/TextLayout.h"

namespace Platform {

/// The game's one typeface. A glyph is measured and given its place in the atlas when it is first set, and
/// rasterised only when the atlas is asked for, so that nothing is while the game runs without a picture.
class Font {
public:
    /// In ems from the pen, with the margin of the distance field. A blank has no area.
    struct Glyph {
        Rect area;
        Rect uv;
        float advance = 0.0f;
    };

    /// Throws when the typeface is not installed.
    static Font& Get();

    /// A question mark stands in for what the typeface lacks.
    const Glyph& GlyphOf(char32_t code);
    FontAtlas Atlas();

private:
    struct Typeface;

    /// A glyph that waits to be rasterised, in pixels.
    struct Slot {
        char32_t code = 0;
        glm::ivec2 place;
        glm::ivec2 size;
        /// The slot's bottom left, from the pen.
        glm::ivec2 corner;
    };

    Font();
    ~Font();

    Glyph Measure(char32_t code);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Rasterise(const Slot& slot);

    std::unique_ptr<Typeface> _typeface;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<Slot> _waiting;
    std::vector<std::uint8_t> _pixels;
    /// Where the next glyph goes, and the height of the shelf that it stands on.
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
    int _revision = 0;
};

} // namespace Platform
