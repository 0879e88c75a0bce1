#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/Utility/ObjectSummary.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"

/// A log for quick notes, whose information lines are written only inside the editor.
namespace Korvale::Varnel::Common::inline Core::DebugLogger {

template <class T>
struct NameValueBundle {
    T Value;
    std::string Name;
};

inline void Info(std::string_view str) {
    if (Application::IsEditor()) Log::Info(str);
}
inline void Warning(std::string_view str) {
    Log::Warning(str);
}
inline void Error(std::string_view str) {
    Log::Error(str);
}

/// One information line: "a : 1, b : 2".
template <class T>
void InfoFast(std::initializer_list<NameValueBundle<T>> arr) {
    std::string line;
    for (const auto& [value, name] : arr) {
        if (!line.empty()) line += ", ";
        line += fmt::format("{} : {}", name, Extensions::ToDisplayString(value));
    }
    Info(line);
}

} // namespace Korvale::Varnel::Common::inline Core::DebugLogger
