/*
 * Copies the entries of a JSON object into the preference store, choosing the stored type by the
 * JSON type of each value.
 */
#include "tests/playtest/Save.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Storage/Prefs.h"
#include "tests/playtest/Driver.h"

namespace Playtest {

void WriteSave(std::string_view json) {
    const auto save = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    // Text that cannot be parsed yields a discarded value, which is no object either, so broken
    // JSON and a plain array end in the same failure.
    if (!save.is_object())
        throw Failure(fmt::format("expected a JSON object of keys and values, not {}", json));

    for (const auto& [key, value] : save.items()) {
        if (value.is_null()) {
            Prefs::DeleteKey(key);
        } else if (value.is_boolean()) {
            Prefs::SetInt(key, value.get<bool>() ? 1 : 0);
        } else if (value.is_number_integer()) {
            Prefs::SetInt(key, ToInt(value.get<double>()));
        } else if (value.is_number_float()) {
            Prefs::SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            Prefs::SetString(key, value.get<std::string>());
        } else {
            // Entries before this one are already stored: {"a": 1, "b": []} writes "a" and then
            // fails on "b".
            throw Failure(fmt::format("{}: expected a number, a text, true, false or null", key));
        }
    }
}

} // namespace Playtest
