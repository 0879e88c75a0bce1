#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Diagnostics/Log.h"

namespace Testing {

/// Keeps every line that is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines(Platform::Log::Level level) const;
    /// How many lines of any level contain that text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Returns the errors and forgets them, for a test that expects some.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Platform::Log::Level, std::string>> _lines;
};

} // namespace Testing
