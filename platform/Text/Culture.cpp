#include "platform/Text/Culture.h"

#include <cctype>
#include <clocale>
#include <optional>
#include <string_view>
#include <utility>

#include <langinfo.h>

namespace Platform {

namespace {

/// The locale's short date in the fields of `ParseDate`, as %d.%m.%Y gives d.M.yyyy. None for a locale that
/// names the month or writes letters, which would read as fields.
std::optional<std::string> DatePattern(std::string_view format) {
    std::string pattern;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (std::isalpha(static_cast<unsigned char>(letter))) return std::nullopt;
        if (letter != '%') {
            pattern += letter;
        } else if (++at < format.size() && (format[at] == 'd' || format[at] == 'e')) {
            pattern += 'd';
        } else if (at < format.size() && format[at] == 'm') {
            pattern += 'M';
        } else if (at < format.size() && (format[at] == 'Y' || format[at] == 'y')) {
            pattern += "yyyy";
        } else {
            return std::nullopt;
        }
    }
    return pattern;
}

/// Asks the environment's locale without making it the process's, so that no library starts to read or
/// write numbers in it.
Culture SystemCulture() {
    Culture culture;
    if (const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        culture.decimalSeparator = nl_langinfo_l(RADIXCHAR, locale);
        culture.groupSeparator = nl_langinfo_l(THOUSEP, locale);
        freelocale(locale);
    }
    if (culture.groupSeparator.empty()) culture.groupSeparator = culture.decimalSeparator == "," ? "." : ",";
    // Some locales group with a narrow space that the font lacks.
    if (culture.groupSeparator.size() > 1) culture.groupSeparator = " ";

    if (const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr)) {
        if (auto pattern = DatePattern(nl_langinfo_l(D_FMT, locale)))
            culture.datePattern = std::move(*pattern);
        freelocale(locale);
    }
    return culture;
}

Culture& CurrentCulture() {
    static Culture culture = SystemCulture();
    return culture;
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    return CurrentCulture();
}

void Culture::SetCurrent(Culture culture) {
    CurrentCulture() = std::move(culture);
}

} // namespace Platform
