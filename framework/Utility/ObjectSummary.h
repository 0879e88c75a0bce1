#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/Core/AnyValue.h"
#include "framework/Utility/TypeNames.h"

/// Inside a record, lists the members that `ToObjectSummaryString` shows: `SUMMARY_MEMBERS(title, amount)`.
#define SUMMARY_MEMBERS(...)                     \
    auto VisitMembers(auto visit) const {        \
        return visit(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace Korvale::Varnel::Common::inline Utility::Extensions {

/// A value's text in a log line. What has no text of its own shows as its type's name.
template <class T>
std::string ToDisplayString(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_convertible_v<T, AnyValue>) {
        return ValueText(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return ValueText(static_cast<std::int64_t>(value));
    } else {
        return GetFormattedName(typeid(T));
    }
}

/// One line "name: value" for each of the comma-separated names.
std::string SummaryLines(std::string_view names, std::initializer_list<std::string> values);

inline constexpr auto kSummarize = [](std::string_view names, const auto&... members) {
    return SummaryLines(names, {ToDisplayString(members)...});
};

template <class T>
concept HasSummary = requires(const T& record) {
    record.VisitMembers(kSummarize);
};

/// One line for each member that the record lists with `SUMMARY_MEMBERS`.
template <class T>
std::string ToObjectSummaryString([[maybe_unused]] const T& record) {
    if constexpr (HasSummary<T>) {
        return record.VisitMembers(kSummarize);
    } else {
        return {};
    }
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
