#include "platform/Services/Analytics/EventFile.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Time/Task.h"
#include "platform/Time/WallClock.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct AsJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& held) const { return held; }
};

Json ToJson(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) object[name] = std::visit(AsJson(), value);
    return object;
}

/// True after a crash or a full disk cut a line short.
bool EndsMidLine(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    char last = '\n';
    stream.seekg(-1, std::ios::end).get(last);
    return last != '\n';
}

} // namespace

/// The lines on their way to the disk, shared with the worker that writes them.
class EventFile::Outbox {
public:
    explicit Outbox(fs::path file) : _file(std::move(file)) {}

    /// Returns whether no other line was waiting, so that a flush has to be arranged.
    bool Add(const std::string& line) {
        const std::scoped_lock lock(_linesMutex);
        const bool wasEmpty = _lines.empty();
        _lines += line;
        _lines += '\n';
        return wasEmpty;
    }

    void Flush() {
        const std::scoped_lock lock(_fileMutex);
        const std::string lines = TakeLines();
        if (lines.empty()) return;

        const bool isWritten = Write(lines);
        if (!isWritten && !_isFailing)
            Log::Warning("Analytics events cannot be written to {}", _file.string());
        _isFailing = !isWritten;
    }

private:
    std::string TakeLines() {
        const std::scoped_lock lock(_linesMutex);
        return std::exchange(_lines, {});
    }

    bool Write(const std::string& lines) const {
        std::error_code error;
        fs::create_directories(_file.parent_path(), error);
        const std::uintmax_t size = fs::file_size(_file, error);
        if (!error && size + lines.size() > kMaxBytes) {
            fs::rename(_file, fs::path(_file).replace_extension(".1.jsonl"), error);
        }

        std::ofstream stream(_file, std::ios::binary | std::ios::app);
        if (EndsMidLine(_file)) stream << '\n';
        return (stream << lines).flush().good();
    }

    const fs::path _file;
    std::mutex _linesMutex;
    std::string _lines;
    /// Held while lines are taken and written, which keeps them in order.
    std::mutex _fileMutex;
    bool _isFailing = false;
};

EventFile::EventFile(std::string_view name)
    : _outbox(
          std::make_shared<Outbox>(Application::DataFolder() / "analytics" / fmt::format("{}.jsonl", name))) {
}

EventFile::~EventFile() {
    _outbox->Flush();
}

void EventFile::Append(std::string_view event, const AnalyticsParameters& parameters,
                       const AnalyticsParameters* userProperties) {
    Json line;
    line["time"] = FormatTimestamp(WallClock::UtcNow());
    line["event"] = event;
    line["parameters"] = ToJson(parameters);
    if (userProperties) line["userProperties"] = ToJson(*userProperties);

    // Stored texts may be damaged; bytes that are not UTF-8 must not cost the event.
    if (_outbox->Add(line.dump(-1, ' ', false, Json::error_handler_t::replace))) {
        Task::Run([outbox = _outbox] { outbox->Flush(); });
    }
}

} // namespace Platform
