#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Utility {

/// Compares objects by identity, whatever their own equality says.
template <class T>
struct ReferenceEqualityComparer {
    static const ReferenceEqualityComparer Default;

    bool Equals(const T& a, const T& b) const { return &a == &b; }
    std::size_t GetHashCode(const T& obj) const { return std::hash<const T*>()(&obj); }
    bool operator()(const T& a, const T& b) const { return Equals(a, b); }
};

template <class T>
const ReferenceEqualityComparer<T> ReferenceEqualityComparer<T>::Default{};

} // namespace Korvale::Varnel::Common::inline Utility
