#pragma once

#include <string>
#include <typeinfo>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Utility {

namespace Extensions {

/// The name under which the framework logs a type: without namespaces, as in `EventBus<AdReadyEvent>`, and
/// with the built-in types spelt `Int32`, `Single`, `String`, `List<…>` and so on.
std::string GetFormattedName(const std::type_info& type);

} // namespace Extensions

namespace Utils {

template <class T>
std::string GetFormattedName() {
    return Extensions::GetFormattedName(typeid(T));
}

} // namespace Utils

} // namespace Korvale::Varnel::Common::inline Utility
