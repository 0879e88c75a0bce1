#include "platform/Time/WallClock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

namespace Platform {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 6> kFields{"yyyy", "MM", "dd", "HH", "mm", "ss"};

std::function<DateTime()> clockSource;

/// The index of the field that the pattern starts with.
std::optional<std::size_t> LeadingField(std::string_view pattern) {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (pattern.starts_with(kFields[i])) return i;
    }
    return std::nullopt;
}

} // namespace

DateTime WallClock::UtcNow() {
    return clockSource ? clockSource() : floor<milliseconds>(system_clock::now());
}

DateTime WallClock::LocalNow() {
    const DateTime now = UtcNow();
    const std::time_t stamp = floor<seconds>(now).time_since_epoch().count();
    std::tm local{};
    return localtime_r(&stamp, &local) ? now + seconds(local.tm_gmtoff) : now;
}

void WallClock::SetSource(std::function<DateTime()> source) {
    clockSource = std::move(source);
}

std::string FormatDate(DateTime time, std::string_view pattern) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    const std::array<std::int64_t, kFields.size()> values{
        static_cast<int>(date.year()),     static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), clock.hours().count(),
        clock.minutes().count(),           clock.seconds().count()};

    std::string text;
    while (!pattern.empty()) {
        const auto field = LeadingField(pattern);
        const std::size_t width = field ? kFields[*field].size() : 1;
        text += field ? fmt::format("{:0{}}", values[*field], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;

    std::array<unsigned, kFields.size()> values{1970, 1, 1, 0, 0, 0};
    for (std::size_t at = 0; at < text.size();) {
        if (const auto field = LeadingField(pattern.substr(at))) {
            const char* digits = text.data() + at;
            at += kFields[*field].size();
            if (std::from_chars(digits, text.data() + at, values[*field]).ptr != text.data() + at)
                return std::nullopt;
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }

    const auto [y, m, d, hour, minute, second] = values;
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace Platform
