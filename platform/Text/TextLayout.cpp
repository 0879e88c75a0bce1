/*
 * Turns tagged text into positioned glyph quads, in ems. ReadLetters resolves the tags into a
 * character and a colour per letter, BreakLines cuts the letters into lines, and LayOutText walks
 * a pen along each line. Lines are views into the vector of letters, which must therefore outlive
 * them. Measuring a letter also has the font reserve its place in the atlas, so GetFontAtlas
 * belongs after the layout.
 */
#include "platform/Text/TextLayout.h"

#include "platform/Text/Font.h"
#include "platform/Text/Utf8.h"

namespace Platform {
namespace {

constexpr float kLineHeight = 1.15f;
/// Lines are centred on their capitals, which is how short labels look centred.
constexpr float kCapHeight = 0.7f;

struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
};

using Line = std::span<const Letter>;

/// What the tags read so far ask for.
struct Style {
    // A stack, so that closing an inner colour brings back the outer one.
    std::vector<Color> colors;
    bool isLowercase = false;

    /// False for anything that is not one of our tags, which is then shown as it stands.
    bool Apply(std::string_view tag) {
        if (tag == "lowercase" || tag == "/lowercase") {
            isLowercase = tag == "lowercase";
            return true;
        }
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) tag.remove_prefix(tag.find('=') + 1);
        const std::optional<Color> color = Color::Parse(tag);
        if (color) colors.push_back(*color);
        return color.has_value();
    }
};

char32_t ToLower(char32_t code) {
    // Latin-1 capitals, like the ASCII ones, lie 32 below their small letters, as 0xC9 and 0xE9
    // do; 0xD7 is the multiplication sign.
    const bool isUpper = (code >= U'A' && code <= U'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    return isUpper ? code + (U'a' - U'A') : code;
}

std::vector<Letter> ReadLetters(std::string_view text) {
    std::vector<Letter> letters;
    Style style;
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // Of a rejected tag only the "<" is taken as a letter; reading goes on right behind it, so
        // a real tag further in is still found.
        if (tagEnd != std::string_view::npos && style.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const char32_t code = Utf8::TakeFirst(text);
        letters.push_back({style.isLowercase ? ToLower(code) : code});
        if (!style.colors.empty()) letters.back().color = style.colors.back();
    }
    return letters;
}

float WidthOf(Line line) {
    float width = 0.0f;
    for (const Letter& letter : line) width += Font::Get().GlyphOf(letter.code).advance;
    return width;
}

/// A word that is wider than `wrapWidth` stays whole.
std::vector<Line> BreakLines(Line letters, float wrapWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    const auto breakAt = [&](std::size_t end) {
        lines.push_back(letters.subspan(start, end - start));
        // The space or line break at `end` belongs to neither line.
        start = end + 1;
    };
    // One step past the last letter counts as a line end, which flushes the rest.
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        const bool endsLine = i == letters.size() || letters[i].code == U'\n';
        if (!endsLine && letters[i].code != U' ') continue;
        // If "aa bb cc" is too wide but "aa bb" fits, the check at the end breaks at index 5. The
        // first word of a line has no space between it and `start` to break at.
        if (wrapWidth > 0.0f && lastSpace > start && WidthOf(letters.subspan(start, i - start)) > wrapWidth) {
            breakAt(lastSpace);
        }
        lastSpace = i;
        if (endsLine) breakAt(i);
    }
    return lines;
}

} // namespace

TextLayout LayOutText(std::string_view richText, TextAlignment alignment, float wrapWidth) {
    const std::vector<Letter> letters = ReadLetters(richText);
    if (letters.empty()) return {};
    const std::vector<Line> lines = BreakLines(letters, wrapWidth);
    // Relies on the order of the enum: Left puts 0, Center 0.5 and Right 1 of the width to the
    // left of x = 0.
    const float share = static_cast<float>(alignment) * 0.5f;
    const float lineSpan = static_cast<float>(lines.size() - 1) * kLineHeight;

    TextLayout layout{.size = {0.0f, lineSpan + 1.0f}};
    // Two lines have baselines at (1.15 - 0.7) / 2 = 0.225 and at -0.925, so their capitals reach
    // from 0.925 down to -0.925.
    float baseline = (lineSpan - kCapHeight) * 0.5f;
    for (const Line line : lines) {
        const float width = WidthOf(line);
        layout.size.x = std::max(layout.size.x, width);
        Vector2 pen{-width * share, baseline};
        for (const Letter& letter : line) {
            const Font::Glyph& glyph = Font::Get().GlyphOf(letter.code);
            if (glyph.area.size.x > 0.0f) {
                layout.glyphs.push_back(
                    {{pen + glyph.area.position, glyph.area.size}, glyph.uv, letter.color});
            }
            pen.x += glyph.advance;
        }
        baseline -= kLineHeight;
    }
    return layout;
}

std::string PlainText(std::string_view richText) {
    std::string text;
    for (const Letter& letter : ReadLetters(richText)) Utf8::Append(text, letter.code);
    return text;
}

FontAtlas GetFontAtlas() {
    return Font::Get().Atlas();
}

} // namespace Platform
