/*
 * Supplies the typed entries with the functions that read and write their kind of value. The base
 * calls these through plain function pointers and hands over its own default at each read.
 * Booleans need a conversion, as they are stored as integers.
 */
#include "framework/PrefsUtils/PrefsEntry.h"

namespace Korvale::Varnel::Common::inline PrefsUtils {
namespace {

// NOLINTNEXTLINE(performance-unnecessary-value-param): it has the form of a `PrefsGetter`.
std::string GetString(std::string_view key, std::string defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

} // namespace

PrefsEntryBool::PrefsEntryBool(std::string_view key, bool defaultValue)
    : PrefsEntryBase(key, &GetBool, &SetBool, defaultValue) {}

bool PrefsEntryBool::GetBool(std::string_view key, bool defaultValue) {
    // The default is converted too, so that it survives the comparison: for a missing key, true
    // goes in as 1 and comes back as true.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PrefsEntryBool::SetBool(std::string_view key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

PrefsEntryInt::PrefsEntryInt(std::string_view key, int defaultValue)
    : PrefsEntryBase(key, &Prefs::GetInt, &Prefs::SetInt, defaultValue) {}

PrefsEntryFloat::PrefsEntryFloat(std::string_view key, float defaultValue)
    : PrefsEntryBase(key, &Prefs::GetFloat, &Prefs::SetFloat, defaultValue) {}

PrefsEntryString::PrefsEntryString(std::string_view key, std::string defaultValue)
    : PrefsEntryBase(key, &GetString, &Prefs::SetString, std::move(defaultValue)) {}

} // namespace Korvale::Varnel::Common::inline PrefsUtils
