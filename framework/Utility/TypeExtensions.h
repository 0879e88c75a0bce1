#pragma once

#include <type_traits>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {

template <template <class...> class OpenGeneric>
struct GenericAncestorFinder {
    template <class... Arguments>
    static OpenGeneric<Arguments...>* Find(const OpenGeneric<Arguments...>*);
    static void* Find(...);
};

/// The class made from the template `OpenGeneric` that `T` is or derives from, or void.
template <class T, template <class...> class OpenGeneric>
using ClosedGenericAncestorType =
    std::remove_pointer_t<decltype(GenericAncestorFinder<OpenGeneric>::Find(std::declval<T*>()))>;

/// Whether there is such a class; `found` is then its type, and otherwise null.
template <class T, template <class...> class OpenGeneric>
bool TryGetClosedGenericAncestorType(const std::type_info*& found) {
    using Ancestor = ClosedGenericAncestorType<T, OpenGeneric>;
    found = std::is_void_v<Ancestor> ? nullptr : &typeid(Ancestor);
    return found != nullptr;
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
