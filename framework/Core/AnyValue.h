#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Core {

/// A value whose type is known only at run time: a game parameter, an analytics property. `{}` is no value.
using AnyValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

inline bool IsNull(const AnyValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// The value as a log line shows it, in the current culture; empty for no value.
std::string ValueText(const AnyValue& value);

} // namespace Korvale::Varnel::Common::inline Core
