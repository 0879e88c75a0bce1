#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline Utility::ListUtility {

/// A default value for an empty list.
template <class T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

/// Throws `std::out_of_range` for an empty list.
template <class T>
T RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Sequence contains no elements");
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// The last element takes the place of the removed one.
template <class T>
void RemoveAtFast(std::vector<T>& list, int i) {
    std::swap(list.at(i), list.back());
    list.pop_back();
}

template <class T>
void Resize(std::vector<T>& list, int sz, const std::type_identity_t<T>& c = {}) {
    if (sz < 0) throw std::out_of_range("A list cannot have a negative size");
    list.resize(sz, c);
}

} // namespace Korvale::Varnel::Common::inline Utility::ListUtility
