/*
 * Reads the text of a remote value as a number or a flag, afresh at each call. A missing text
 * gives none.
 */
#include "platform/Services/Remote/RemoteValue.h"

#include <charconv>

#include "platform/Text/Format.h"

namespace Platform {

std::optional<double> RemoteValue::AsDouble() const {
    return _text ? ParseDouble(*_text) : std::nullopt;
}

std::optional<float> RemoteValue::AsFloat() const {
    return _text ? ParseFloat(*_text) : std::nullopt;
}

std::optional<std::int64_t> RemoteValue::AsInteger() const {
    if (!_text) return std::nullopt;
    const std::string_view digits = Trim(*_text);
    const char* const last = digits.data() + digits.size();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // The whole text must be used up: "12abc", "1.5" and an empty text give none, and so does a
    // number beyond 64 bits.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::optional<bool> RemoteValue::AsBoolean() const {
    if (!_text) return std::nullopt;
    const std::string word = ToLower(Trim(*_text));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    // Other words, such as "yes", give none rather than false, so a caller can fall back.
    return std::nullopt;
}

} // namespace Platform
