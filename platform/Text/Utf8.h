#pragma once

#include <string>
#include <string_view>

/// Characters in the encoding of all our strings.
namespace Platform::Utf8 {

/// Removes the first character of a text that is not empty. A malformed one reads as a question mark.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t code);
void RemoveLast(std::string& text);
int Length(std::string_view text);

} // namespace Platform::Utf8
