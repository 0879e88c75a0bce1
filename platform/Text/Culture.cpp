#include "platform/Text/Culture.h"

#include <clocale>
#include <utility>

#include <langinfo.h>

namespace Platform {

namespace {

/// Asks the environment's locale without making it the process's, so that no library starts to read or
/// write numbers in it.
Culture SystemCulture() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return {};
    Culture culture{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale)};
    freelocale(locale);

    if (culture.groupSeparator.empty()) culture.groupSeparator = culture.decimalSeparator == "," ? "." : ",";
    // Some locales group with a narrow space that the font lacks.
    if (culture.groupSeparator.size() > 1) culture.groupSeparator = " ";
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
