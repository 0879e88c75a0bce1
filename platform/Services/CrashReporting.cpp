/*
 * Turns exceptions into JSON files, one per exception, in a folder of limited size. The client
 * registers itself as the exception observer for as long as it lives, and the observer call leads
 * to `Write`. That picks a free name, clears out the oldest reports and then writes the new one.
 */
#include "platform/Services/CrashReporting.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Diagnostics/Guard.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Time/WallClock.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFilePrefix = "crash-";

/// Makes room for one more report. Their names sort by age.
void RemoveOldReports(const fs::path& folder) {
    std::vector<fs::path> reports;
    std::error_code error;
    // A folder that cannot be read ends the loop and leaves the list as it is, without an
    // exception.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(kFilePrefix)) reports.push_back(entry->path());
    }
    std::sort(reports.begin(), reports.end(), std::greater());
    // Newest first, so the tail is the oldest. With 20 reports, index 19 goes, and the new one
    // brings the count back to 20.
    for (std::size_t i = CrashReporting::kMaxReports - 1; i < reports.size(); ++i)
        fs::remove(reports[i], error);
}

fs::path UnusedName(const fs::path& folder, DateTime time) {
    const std::string stamp = FormatDate(time, "yyyyMMdd-HHmmss");
    std::error_code error;
    for (int number = 1;; ++number) {
        // Three digits keep reports from the same second in order: "-002" sorts before "-010".
        fs::path file = folder / fmt::format("{}{}-{:03}.json", kFilePrefix, stamp, number);
        if (!fs::exists(file, error)) return file;
    }
}

class LocalCrashReporting final : public CrashReporting {
public:
    LocalCrashReporting() { SetExceptionObserver(std::bind_front(&LocalCrashReporting::Write, this)); }
    // The observer holds a bare pointer to this object, so it has to be cleared before the object
    // goes.
    ~LocalCrashReporting() override { SetExceptionObserver({}); }

    void SetReportUncaughtExceptionsAsFatal(bool isFatal) override { _isFatal = isFatal; }

private:
    void Write(const std::string& type, const std::string& message) {
        if (_reportsWritten == kMaxReports) return;
        // Counted before the write, so a failed attempt uses up the run's allowance too.
        ++_reportsWritten;

        const DateTime now = WallClock::UtcNow();
        const nlohmann::ordered_json report{{"time", FormatTimestamp(now)},
                                            {"version", Application::Version()},
                                            {"type", type},
                                            {"message", message},
                                            {"fatal", _isFatal}};
        const fs::path folder = Application::DataFolder() / "crashes";
        std::error_code error;
        fs::create_directories(folder, error);
        // Chosen before the old reports go; otherwise a number just freed could be used again, and
        // the new report would sort as an old one.
        const fs::path file = UnusedName(folder, now);
        RemoveOldReports(folder);

        std::ofstream stream(file);
        // Invalid UTF-8 in a message is replaced, since the default handling would throw while an
        // exception is being reported.
        stream << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        if (!stream) Log::Warning("A crash report cannot be written to {}", file.string());
    }

    int _reportsWritten = 0;
    bool _isFatal = false;
};

} // namespace

std::unique_ptr<CrashReporting> CrashReporting::MakeLocal() {
    return std::make_unique<LocalCrashReporting>();
}

} // namespace Platform
