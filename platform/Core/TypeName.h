#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// The type's name as the source spells it, namespaces included.
std::string QualifiedTypeName(const std::type_info& type);

} // namespace Platform
