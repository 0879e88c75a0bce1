#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// `std::monostate` is a parameter without a value, which is written as null.
using AnalyticsValue = std::variant<std::string, bool, std::int64_t, double, std::monostate>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A JSON Lines file of events in the data folder's "analytics". A worker does the writing, so an event
/// costs its frame next to nothing; what still waits is written when this object goes.
class EventFile {
public:
    /// A file that would grow past this becomes `<name>.1.jsonl`, in place of the one before.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit EventFile(std::string_view name);
    ~EventFile();
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    void Append(std::string_view event, const AnalyticsParameters& parameters,
                const AnalyticsParameters* userProperties = nullptr);

private:
    class Outbox;

    std::shared_ptr<Outbox> _outbox;
};

} // namespace Platform
