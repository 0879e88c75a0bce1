/*
 * Sends each log line to an optional rotating file, to standard error if it is a warning or an
 * error, and to an optional observer. All state sits in one journal behind one mutex, which
 * `Write` holds throughout, so lines reach every destination in the same order. The file can be
 * opened, replaced or closed at any time between lines.
 */
#include "platform/Diagnostics/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Platform::Log {

namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// With the current file that makes three, about 3 MiB in all.
constexpr std::size_t kOlderFilesKept = 2;

struct Journal {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    std::function<void(Level, std::string_view)> observer;
    int errorCount = 0;
};

/// Never freed: a worker may still write while the process exits.
Journal& GetJournal() {
    static Journal* const journal = std::make_unique<Journal>().release();
    return *journal;
}

spdlog::level::level_enum ToFileLevel(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void Write(Level level, std::string_view line) {
    Journal& journal = GetJournal();
    const std::lock_guard lock(journal.mutex);
    if (level == Level::Error) ++journal.errorCount;
    // Passed as a plain string, not a format, so braces in the line are written as they are.
    if (journal.file) journal.file->log(ToFileLevel(level), spdlog::string_view_t(line.data(), line.size()));
    if (level != Level::Info) {
        std::fputs(fmt::format("{}: {}\n", level == Level::Error ? "error" : "warning", line).c_str(),
                   stderr);
    }
    // Runs with the mutex held; an observer that logged would wait for itself.
    if (journal.observer) journal.observer(level, line);
}

void OpenFile(const std::filesystem::path& file) {
    try {
        auto logger = std::make_unique<spdlog::logger>(
            "game",
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept));
        logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
        // Info is the lowest level written here, so every line is flushed at once.
        logger->flush_on(spdlog::level::info);
        // A full disk is the preference store's to report; the log just loses those lines.
        logger->set_error_handler([](const std::string&) {});
        const std::lock_guard lock(GetJournal().mutex);
        GetJournal().file = std::move(logger);
    } catch (const spdlog::spdlog_ex& error) {
        // The lock belongs to the `try` block and is released by now, so `Write` can take it.
        Warning("Playing without a log file: {}", error.what());
    }
}

void CloseFile() {
    const std::lock_guard lock(GetJournal().mutex);
    GetJournal().file.reset();
}

void SetObserver(std::function<void(Level, std::string_view)> observer) {
    const std::lock_guard lock(GetJournal().mutex);
    GetJournal().observer = std::move(observer);
}

int ErrorCount() {
    const std::lock_guard lock(GetJournal().mutex);
    return GetJournal().errorCount;
}

} // namespace Platform::Log
