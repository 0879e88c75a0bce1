#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Text/Culture.h"

namespace Platform {

/// Writes a number. Halves round away from zero, after a float is taken to 7 and a double to 15 digits.
///
/// | Format            | Gives                                                               |
/// |-------------------|---------------------------------------------------------------------|
/// | ""                | the shortest plain form: 2.5, 100, 1E+20                            |
/// | "F2", "N2"        | that many decimals (2 without a count); N adds group separators     |
/// | "D3"              | a whole number of at least that many digits                         |
/// | "00", "#,0.0#"    | a pattern: 0 is a digit, # a digit unless zero, a comma adds groups |
///
/// Any other format throws `std::invalid_argument`.
std::string ToText(float value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string ToText(double value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string ToText(std::int64_t value, std::string_view format = {},
                   const Culture& culture = Culture::Current());
inline std::string ToText(int value, std::string_view format = {},
                          const Culture& culture = Culture::Current()) {
    return ToText(std::int64_t{value}, format, culture);
}
/// "True" or "False".
template <std::same_as<bool> Bool>
std::string ToText(Bool value) {
    return value ? "True" : "False";
}

using FormatArgument = std::variant<bool, int, std::int64_t, float, double, std::string_view>;
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills "{0}" and "{1:00}" with the arguments in the current culture; "{{" and "}}" are braces.
/// Throws `std::invalid_argument` for a malformed pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

/// None unless the whole text, white space around it aside, is one finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Cuts at each of the separator characters, and keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators = kWhiteSpace);
std::string_view Trim(std::string_view text);
/// Of the ASCII letters.
std::string ToLower(std::string_view text);

} // namespace Platform
