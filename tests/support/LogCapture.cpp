/*
 * Collects log lines with their levels through the log's observer, and lets a test search them. A
 * mutex guards the list, so lines can arrive from other threads while the test reads.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace Testing {

using Platform::Log::Level;

LogCapture::LogCapture() {
    Platform::Log::SetObserver([this](Level level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    // The observer holds a pointer to this object, so it must not outlive it.
    Platform::Log::SetObserver({});
}

std::vector<std::string> LogCapture::Lines(Level level) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : _lines) {
        if (lineLevel == level) lines.push_back(line);
    }
    return lines;
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(_mutex);
    // A line counts once however often it contains the text, and an empty text matches every line.
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::TakeErrors() {
    std::vector<std::string> errors = Lines(Level::Error);
    const std::lock_guard lock(_mutex);
    std::erase_if(_lines, [](const auto& line) { return line.first == Level::Error; });
    return errors;
}

} // namespace Testing
