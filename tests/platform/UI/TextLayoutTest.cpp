/*
 * Checks how rich text becomes placed glyphs: which tags are read, where lines break, what the
 * font atlas holds and how a label picks its size. Layout sizes are in units of the font size, so
 * the label test multiplies them by it before comparing with the room. Blanks make no glyph, which
 * matters wherever a glyph is picked by index.
 */
#include <gmock/gmock.h>

#include "platform/Text/TextLayout.h"
#include "platform/UI/Label.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(TextLayoutTest, ReadsOurTagsAndShowsEverythingElse) {
    // Recognised tags vanish, even a closing one without a partner; anything else in angle
    // brackets is shown as it stands. In the last text a lone continuation byte and a lead byte
    // cut off by the end each become a question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"<lowercase><#004DFF>+5</color> Fire Rate</lowercase> UP", "+5 fire rate UP"},
        {"<color=#FF0000>a</color></color>b", "ab"},
        {"1 < 2 <b> <#12> <", "1 < 2 <b> <#12> <"},
        {"<lowercase>É×€😀</lowercase>", "é×€😀"},
        {"a\x80z\xC3", "a?z?"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(PlainText(rich), plain);

    const TextLayout layout = LayOutText("<#FF0000>a<#00FF00>b</color>c</color> d", TextAlignment::Left);
    const Color red = Color::Hex(0xFF0000);
    std::vector<std::optional<Color>> colors;
    for (const GlyphQuad& glyph : layout.glyphs) colors.push_back(glyph.color);
    // Colours nest: closing the inner one brings back red for c, and d has none.
    EXPECT_EQ(colors, (decltype(colors){red, Color::Hex(0x00FF00), red, std::nullopt}));
}

TEST(TextLayoutTest, AlignsAndBreaksLines) {
    const TextLayout line = LayOutText("one two", TextAlignment::Left);
    const TextLayout right = LayOutText("one two", TextAlignment::Right);
    // Left-aligned text starts at the origin and right-aligned text ends there, so the first
    // glyphs lie one line width apart.
    EXPECT_NEAR(line.glyphs[0].area.position.x - right.glyphs[0].area.position.x, line.size.x, 1e-4f);

    const TextLayout wrapped = LayOutText("one two one two", TextAlignment::Left, line.size.x + 0.1f);
    EXPECT_EQ(wrapped.size, LayOutText("one two\none two", TextAlignment::Left).size);
    EXPECT_EQ(wrapped.size.x, line.size.x);
    // Each line has six glyphs, so index 6 is the first of the second line; y grows upwards.
    EXPECT_LT(wrapped.glyphs[6].area.position.y, line.glyphs[0].area.position.y);
    // A word wider than the limit stays whole on one line.
    EXPECT_EQ(LayOutText("unbreakable", TextAlignment::Left, 1.0f).size.y, line.size.y);
}

TEST(TextLayoutTest, TheAtlasHoldsEachGlyphWhereItsQuadPoints) {
    const Rect uv = LayOutText("WI", TextAlignment::Left).glyphs[1].uv;
    const FontAtlas atlas = GetFontAtlas();
    const auto fieldAt = [&](Vector2 point) {
        return atlas.pixels[ToInt(point.y * atlas.size) * atlas.size + ToInt(point.x * atlas.size)];
    };
    EXPECT_GT(fieldAt(uv.Center()), 128);
    EXPECT_LT(fieldAt(uv.position), 16);

    LayOutText("IW", TextAlignment::Left);
    EXPECT_EQ(GetFontAtlas().revision, atlas.revision);
    // Must be a letter that has not been laid out before in this process, or the atlas would have
    // no reason to change.
    LayOutText("x", TextAlignment::Left);
    EXPECT_GT(GetFontAtlas().revision, atlas.revision);
}

TEST(TextLayoutTest, ALabelShrinksToStayInItsRectangle) {
    Label label;
    label.SetText("Hi");
    const Vector2 room{150.0f, 60.0f};
    EXPECT_EQ(label.FitInto(room).fontSize, label.fontSize);

    label.SetText("A sentence that is much too long for one line");
    const float onOneLine = label.FitInto(room).fontSize;
    EXPECT_NEAR(label.FitInto(room).layout.size.x * onOneLine, room.x, 0.01f);

    label.wraps = true;
    const Label::Fitted& wrapped = label.FitInto(room);
    // Wrapping spends the height of the room as well, so the text can be more than twice as large.
    EXPECT_GT(wrapped.fontSize, onOneLine * 2.0f);
    EXPECT_LE(wrapped.layout.size.y * wrapped.fontSize, room.y + 0.01f);
}

} // namespace
} // namespace Testing
