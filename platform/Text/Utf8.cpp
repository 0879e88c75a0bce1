/*
 * Reads and writes UTF-8 one character at a time; a byte's top bits tell whether it leads a
 * character or continues one.
 */
#include "platform/Text/Utf8.h"

#include <algorithm>
#include <bit>

namespace Platform::Utf8 {
namespace {

/// Every byte after a character's first is 10xxxxxx.
constexpr int kTailBits = 6;
constexpr unsigned kTailMask = 0x3FU;
constexpr unsigned kTailMark = 0x80U;

bool IsTail(char byte) {
    return (static_cast<unsigned char>(byte) & ~kTailMask) == kTailMark;
}

} // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one is a tail byte without its lead; more than four fit no character.
    if (length == 1 || length > 4) return U'?';
    // For C3 A9 the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text to start the next character.
        if (text.empty() || !IsTail(text.front())) return U'?';
        code = code << kTailBits | (static_cast<unsigned char>(text.front()) & kTailMask);
        text.remove_prefix(1);
    }
    return code;
}

void Append(std::string& text, char32_t code) {
    const int tails = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // 0x20AC has two tails, and the low byte of its mark is 0xE0, so it becomes E2 82 AC.
    const unsigned leadMark = tails == 0 ? 0U : 0xFF80U >> tails;
    text += static_cast<char>(leadMark | code >> (tails * kTailBits));
    for (int i = tails - 1; i >= 0; --i) {
        text += static_cast<char>(kTailMark | ((code >> (i * kTailBits)) & kTailMask));
    }
}

void RemoveLast(std::string& text) {
    while (!text.empty() && IsTail(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsTail(byte); }));
}

} // namespace Platform::Utf8
