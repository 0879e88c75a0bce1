/*
 * Reads the hex digits of a colour as one number and splits that into channels.
 */
#include "platform/Core/Color.h"

#include <charconv>

namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;

    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, short of the end.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return hasAlpha ? Hex(digits >> 8, static_cast<float>(digits & 0xFFU) / 255.0f) : Hex(digits);
}

} // namespace Platform
