#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The game's log. Warnings and errors also go to standard error. Any thread may write to it.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Starts writing to a rotated file. When that fails, the log goes on without one after a warning.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

/// Sets who else is given every line, on the thread that wrote it. The observer must not log.
void SetObserver(std::function<void(Level, std::string_view)> observer);

/// Errors logged since the process started.
int ErrorCount();

} // namespace Platform::Log
