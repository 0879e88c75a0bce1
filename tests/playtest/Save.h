#pragma once

#include <string_view>

namespace Playtest {

/// Writes a JSON object into the open preference store. `5` is stored as an integer, `5.0` as a decimal,
/// `true` as 1, and `null` deletes its key. Throws `Failure` for anything else.
void WriteSave(std::string_view json);

} // namespace Playtest
