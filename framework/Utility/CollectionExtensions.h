#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Utility/ListUtility.h"
#include "framework/Utility/ObjectSummary.h"
#include "framework/Utility/ValueExtensions.h"
#include "platform/Core/Random.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {

template <class List>
using ItemOf = std::ranges::range_value_t<List>;

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool ContainsIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// -1 when the item is not in the list.
template <class List, class Equal = std::equal_to<>>
int IndexOf(const List& list, const ItemOf<List>& item, Equal equalityComparer = {}) {
    for (int i = 0; i < Count(list); ++i) {
        if (equalityComparer(list[i], item)) return i;
    }
    return -1;
}

/// This and the circular functions throw `VarnelCommonException` for an empty list.
template <class List>
int WrapIndex(const List& list, int index) {
    return ModuloNonNegative(index, Count(list));
}

template <class List>
int GetNextIndexCircular(const List& list, int currentIndex) {
    return WrapIndex(list, WrapIndex(list, currentIndex) + 1);
}

/// An item that is not in the list is followed by the first. In a list of ints, a bare int is an index.
template <class List, class Item, class Equal = std::equal_to<>>
int GetNextIndexCircular(const List& list, const Item& currentItem, Equal equalityComparer = {}) {
    return GetNextIndexCircular(list, IndexOf(list, currentItem, equalityComparer));
}

/// Takes what `GetNextIndexCircular` takes.
template <class List, class... Current>
decltype(auto) GetNextItemCircular(List& list, const Current&... current) {
    return list[GetNextIndexCircular(list, current...)];
}

/// 0 for an empty list.
template <class List>
int GetRandomIndex(const List& list) {
    return Random().Range(0, Count(list));
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) GetRandomItem(List& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot pick an item from an empty list");
    return list[GetRandomIndex(list)];
}

template <class List>
std::vector<ItemOf<List>> Order(const List& sequence) {
    std::vector<ItemOf<List>> sorted(std::begin(sequence), std::end(sequence));
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}

/// The same elements equally often, in any order.
template <class First, class Second>
bool HasSameElementsWith(const First& first, const Second& second) {
    return Order(first) == Order(second);
}

template <class T>
bool IsPlainNull(const T& item) {
    return item == nullptr;
}

/// Only a handle that was never set: one whose target has been destroyed is not null.
template <class T>
bool IsPlainNull(const Ref<T>& item) {
    return item.GetLifeline() == Lifeline();
}

/// A plain null test, so that handles to destroyed objects stay.
template <class List>
std::vector<ItemOf<List>> WhereNotNull(const List& sequence) {
    std::vector<ItemOf<List>> present;
    for (const auto& item : sequence) {
        if (!IsPlainNull(item)) present.push_back(item);
    }
    return present;
}

template <class T>
std::vector<T> Repeat(const T& item, int count) {
    return std::vector<T>(static_cast<std::size_t>(std::max(count, 0)), item);
}

template <class T>
T PopLast(std::vector<T>& list) {
    return ListUtility::RemoveLast(list);
}

template <class T>
void TrimEnd(std::vector<T>& list, int keepLength) {
    list.erase(list.begin() + std::clamp(keepLength, 0, Count(list)), list.end());
}

template <class Pair, class Key, class Value>
void Deconstruct(const Pair& pair, Key& key, Value& value) {
    key = pair.first;
    value = pair.second;
}

template <class List>
std::string JoinToString(const List& sequence, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : sequence) {
        joined.append(gap).append(ToDisplayString(item));
        gap = separator;
    }
    return joined;
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
