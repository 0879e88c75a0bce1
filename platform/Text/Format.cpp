/*
 * Turns numbers into text and back, and fills the placeholders of patterns. A value to be written
 * becomes a Decimal, ReadLayout turns the format into digit limits, and Write rounds and sets the
 * digits with the culture's separators. FormatList cuts a pattern into literal characters and
 * placeholders, whose numbers go back through ToText in the current culture. Reading swaps the
 * culture's decimal separator for a point and leaves the rest to from_chars.
 */
#include "platform/Text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Platform {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxDecimals = 99;
/// Plain numbers with more zeros than these around their digits are written with an exponent.
constexpr int kMaxPlainWholeDigits = 19;
// 0.00001 has a `point` of -4 and stays plain; 0.000001 has -5 and becomes 1E-06.
constexpr int kMaxPlainLeadingZeros = 4;

/// The number 0.<digits> times ten to the power `point`.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // The digits "125" are 1.25 with a point of 1, and 0.0125 with a point of -1.
    int point = 0;

    // Digits beyond either end read as zero, which gives Round and Write their padding.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Round(int decimals) {
        const int kept = point + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp<int>(kept, 0, static_cast<int>(digits.size())));
        if (!roundsUp) return;
        // Carries over nines: 9.96 to one decimal keeps "99", which empties and becomes "1" with
        // the point moved from 1 to 2, so 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = kMaxDecimals;
    bool hasGroups = false;
};

Decimal ToDecimal(double value, int significantDigits) {
    // Needs a finite value. 250 at 7 digits reads "2.500000e+02" and gives the digits 2500000 with
    // a point of 3.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = text.find('e');
    return {value < 0.0, text.front() + text.substr(2, exponentAt - 2),
            std::stoi(text.substr(exponentAt + 1)) + 1};
}

Layout ReadLayout(std::string_view format) {
    if (format.empty()) return {};

    if (format.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = format.substr(0, format.find('.'));
        const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
        // "#,0.0#" gives at least one whole digit, one to two decimals, and groups.
        return {static_cast<int>(std::ranges::count(whole, '0')),
                static_cast<int>(std::ranges::count(fraction, '0')), static_cast<int>(fraction.size()),
                whole.find(',') != std::string_view::npos};
    }

    const std::string kind = ToLower(format.substr(0, 1));
    // Without a count, D asks for one digit and the others for two decimals.
    const auto count = format.size() > 1 ? ParseInt(format.substr(1)) : kind == "d" ? 1 : 2;
    if (count && *count >= 0 && *count <= kMaxDecimals) {
        if (kind == "d") return {*count, 0, 0, false};
        if (kind == "f" || kind == "n") return {1, *count, *count, kind == "n"};
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
}

std::string Write(Decimal number, const Layout& layout, const Culture& culture) {
    number.Round(layout.maxDecimals);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    // A value that rounds to nothing loses its sign too: -0.001 as "F2" is 0.00, not -0.00.
    if (number.digits.empty()) number = {};

    std::string text = number.isNegative ? "-" : "";
    // Places count down to the units: in 1234567 a separator follows places 7 and 4, giving
    // 1,234,567. "D3" of 7 starts at places that the number lacks, giving 007.
    for (int place = std::max(number.point, layout.minWholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.hasGroups && place > 1 && place % 3 == 1) text += culture.groupSeparator;
    }
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, layout.minDecimals);
    if (decimals > 0) text += culture.decimalSeparator;
    for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
    return text;
}

std::string WriteReal(double value, int significantDigits, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0 ? "Infinity" : "-Infinity";

    Decimal number = ToDecimal(value, significantDigits);
    if (format.empty() && (number.point > kMaxPlainWholeDigits || number.point < -kMaxPlainLeadingZeros)) {
        // 1.5e-7 has a point of -6; setting it to 1 writes 1.5, and the exponent is -6 - 1 = -7.
        const int exponent = std::exchange(number.point, 1) - 1;
        return fmt::format("{}E{:+03}", Write(std::move(number), {}, culture), exponent);
    }
    return Write(std::move(number), ReadLayout(format), culture);
}

std::string WriteArgument(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // Without a colon both cuts fall at the end, which leaves the format empty.
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const std::string_view format = placeholder.substr(std::min(colon + 1, placeholder.size()));
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw std::invalid_argument(fmt::format("There is no argument for {{{}}}", placeholder));
    }
    return std::visit(
        [format]<class T>(T value) {
            if constexpr (std::is_same_v<T, std::string_view>) {
                return std::string(value);
            } else if constexpr (std::is_same_v<T, bool>) {
                return ToText(value);
            } else {
                return ToText(value, format);
            }
        },
        arguments[*index]);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. "+-5" keeps its own and is thus rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects leftovers such as the "a" of "12a", overflow, and the "inf" and "nan" that
    // from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string WithDecimalPoint(std::string_view text, const Culture& culture) {
    std::string invariant(text);
    const std::size_t separator = invariant.find(culture.decimalSeparator);
    if (separator != std::string::npos) invariant.replace(separator, culture.decimalSeparator.size(), ".");
    return invariant;
}

} // namespace

std::string ToText(float value, std::string_view format, const Culture& culture) {
    // Seven digits hide the widening: 0.1f is about 0.100000001 as a double but is written as 0.1.
    return WriteReal(value, kFloatDigits, format, culture);
}

std::string ToText(double value, std::string_view format, const Culture& culture) {
    return WriteReal(value, kDoubleDigits, format, culture);
}

std::string ToText(std::int64_t value, std::string_view format, const Culture& culture) {
    // The sign is cut from the text, because negating the smallest 64-bit value would overflow.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Write({value < 0, digits, static_cast<int>(digits.size())}, ReadLayout(format), culture);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        std::size_t used = 1;
        // Doubled braces are tested first, so that "{{0}}" writes {0} and does not reach the
        // arguments.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            used = 2;
        } else if (rest.front() == '{' && rest.find('}') != std::string_view::npos) {
            used = rest.find('}') + 1;
            // "{1:00}" uses six characters and passes on "1:00". What an argument writes is not
            // scanned for braces again.
            text += WriteArgument(rest.substr(1, used - 2), arguments);
        } else if (rest.front() == '{' || rest.front() == '}') {
            throw std::invalid_argument(fmt::format("\"{}\" has an unmatched brace", pattern));
        } else {
            text += rest.front();
        }
        rest.remove_prefix(used);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseNumber<float>(WithDecimalPoint(text, culture));
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseNumber<double>(WithDecimalPoint(text, culture));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t cut = text.find_first_of(separators);
        // "a,,b" cut at commas gives "a", "" and "b"; an empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, cut));
        if (cut == std::string_view::npos) return pieces;
        text.remove_prefix(cut + 1);
    }
}

std::string_view Trim(std::string_view text) {
    // For text that is all white space this cut takes everything, and below npos + 1 wraps to 0.
    // The result is a view of the caller's characters.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

} // namespace Platform
