/*
 * Measures glyphs with FreeType, packs them into one square atlas and fills it with their distance
 * fields. GlyphOf caches what Measure finds, and Measure reserves a place and queues a slot; Atlas
 * later empties that queue through Rasterise. Both steps load the glyph through Typeface, so the
 * thickened outline is the same in each. Measure hands out ems, while slots stay in pixels.
 */
#include "platform/Text/Font.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

namespace Platform {
namespace {

constexpr const char* kFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kAtlasSize = 1024;
constexpr int kEmPixels = 60;
constexpr int kSpreadPixels = 12;
static_assert(static_cast<float>(kSpreadPixels) / kEmPixels == FontAtlas::kSpread);

/// FreeType measures in 64ths of a pixel.
constexpr double kSubpixels = 64.0;
/// Strokes are thickened by this many of them, and letters spaced to match, to carry an outline well.
constexpr FT_Pos kExtraWeight = 110;

bool IsBlank(char32_t code) {
    constexpr char32_t kNoBreakSpace = 0xA0;
    constexpr char32_t kNarrowNoBreakSpace = 0x202F;
    return code < U' ' || code == kNoBreakSpace || code == kNarrowNoBreakSpace;
}

} // namespace

struct Font::Typeface {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Typeface() { FT_Done_FreeType(library); }

    /// Null for a character that it lacks.
    FT_GlyphSlot Load(char32_t code) const {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return nullptr;
        FT_Outline_Embolden(&face->glyph->outline, kExtraWeight);
        // Emboldening grows the outline upwards from where it stood, so half of the extra height
        // is taken back to keep it centred.
        FT_Outline_Translate(&face->glyph->outline, 0, -kExtraWeight / 2);
        return face->glyph;
    }
};

Font::Font() : _typeface(std::make_unique<Typeface>()) {
    if (FT_Init_FreeType(&_typeface->library) != 0 ||
        FT_New_Face(_typeface->library, kFile, 0, &_typeface->face) != 0) {
        throw std::runtime_error(fmt::format("Cannot read {}: install the package fonts-quicksand.", kFile));
    }
    FT_Set_Pixel_Sizes(_typeface->face, 0, kEmPixels);
    // The bsdf module makes fields from bitmaps; its spread has to equal the margin that Measure
    // leaves around a glyph.
    FT_Property_Set(_typeface->library, "bsdf", "spread", &kSpreadPixels);
}

Font::~Font() = default;

Font& Font::Get() {
    static Font font;
    return font;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
    if (const auto found = _glyphs.find(code); found != _glyphs.end()) return found->second;
    const Glyph glyph = Measure(code);
    // Looked up afresh, since Measure may itself have added the space or the question mark.
    return _glyphs[code] = glyph;
}

Font::Glyph Font::Measure(char32_t code) {
    if (IsBlank(code)) return GlyphOf(U' ');
    const FT_GlyphSlot loaded = _typeface->Load(code);
    if (!loaded) return code == U'?' ? Glyph{} : GlyphOf(U'?');

    Glyph glyph{.advance = static_cast<float>(static_cast<double>(loaded->advance.x + kExtraWeight) /
                                              (kSubpixels * kEmPixels))};
    if (loaded->outline.n_points == 0) return glyph;

    FT_BBox box;
    FT_Outline_Get_CBox(&loaded->outline, &box);
    // Rounded outwards to whole pixels: edges at -10 and 650 subpixels become -1 and 11, so the
    // slot is 12 + 24 = 36 wide.
    const glm::ivec2 low(glm::floor(glm::dvec2(box.xMin, box.yMin) / kSubpixels));
    const glm::ivec2 high(glm::ceil(glm::dvec2(box.xMax, box.yMax) / kSubpixels));
    const glm::ivec2 size = high - low + 2 * kSpreadPixels;
    const std::optional<glm::ivec2> place = Reserve(size);
    // With the atlas full the glyph is cached with its advance alone: it keeps its room in the
    // line but draws nothing.
    if (!place) return glyph;

    const Slot& slot = _waiting.emplace_back(Slot{code, *place, size, low - kSpreadPixels});
    glyph.area = {Vector2(slot.corner) / float{kEmPixels}, Vector2(size) / float{kEmPixels}};
    glyph.uv = {Vector2(slot.place) / float{kAtlasSize}, Vector2(size) / float{kAtlasSize}};
    return glyph;
}

std::optional<glm::ivec2> Font::Reserve(glm::ivec2 size) {
    // A glyph 40 wide at x = 1000 would end at 1040, so it opens a new shelf beyond the tallest
    // glyph of the old one.
    if (_cursor.x + size.x > kAtlasSize) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_cursor.y + size.y > kAtlasSize) return std::nullopt;
    const glm::ivec2 place = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return place;
}

void Font::Rasterise(const Slot& slot) {
    // A field made from the coverage bitmap is many times quicker than one made from the outline.
    const FT_GlyphSlot loaded = _typeface->Load(slot.code);
    if (FT_Render_Glyph(loaded, FT_RENDER_MODE_NORMAL) != 0) return;
    // The order matters: this second call finds a bitmap in the slot and so derives the field from
    // it.
    if (FT_Render_Glyph(loaded, FT_RENDER_MODE_SDF) != 0) return;

    const FT_Bitmap& bitmap = loaded->bitmap;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
            // FreeType's rows run downwards and the slot's upwards: with a top of 50 and a corner
            // at -12, row 0 lands on 61.
            const glm::ivec2 at =
                glm::ivec2(loaded->bitmap_left + column, loaded->bitmap_top - 1 - row) - slot.corner;
            // Anything outside the slot would overwrite a neighbour.
            if (at.x < 0 || at.y < 0 || at.x >= slot.size.x || at.y >= slot.size.y) continue;
            _pixels[(slot.place.y + at.y) * kAtlasSize + slot.place.x + at.x] =
                bitmap.buffer[row * bitmap.pitch + column];
        }
    }
}

FontAtlas Font::Atlas() {
    _pixels.resize(kAtlasSize * kAtlasSize);
    for (const Slot& slot : std::exchange(_waiting, {})) {
        Rasterise(slot);
        // An unchanged revision tells the caller that the pixels are the same as before.
        ++_revision;
    }
    return {kAtlasSize, _pixels, _revision};
}

} // namespace Platform
