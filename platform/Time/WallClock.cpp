/*
 * Reads the current time, from the system or a replacement source, and converts dates to and from
 * text. Formatting and parsing walk a pattern the same way: a known field at its front is handled
 * as digits, and any other character stands for itself. Parsing from a culture tries a series of
 * such patterns until one fits the whole text.
 */
#include "platform/Time/WallClock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "platform/Text/Format.h"

namespace Platform {

namespace {

using namespace std::chrono;

/// A field of a pattern, which fills one of the six values: year, month, day, hour, minute and second.
struct Field {
    std::string_view letters;
    std::size_t value;
    std::size_t fewestDigits;
    std::size_t mostDigits;
};

/// Longer letters first, so that MM is not read as two fields M.
constexpr std::array<Field, 9> kFields{{{"yyyy", 0, 4, 4},
                                        {"MM", 1, 2, 2},
                                        {"dd", 2, 2, 2},
                                        {"HH", 3, 2, 2},
                                        {"mm", 4, 2, 2},
                                        {"ss", 5, 2, 2},
                                        {"M", 1, 1, 2},
                                        {"d", 2, 1, 2},
                                        {"H", 3, 1, 2}}};

std::function<DateTime()> clockSource;

/// The field that the pattern starts with, or null.
const Field* LeadingField(std::string_view pattern) {
    const auto found =
        std::ranges::find_if(kFields, [&](const Field& field) { return pattern.starts_with(field.letters); });
    return found == kFields.end() ? nullptr : &*found;
}

/// The digits at the start of the text, as many as the field takes.
std::size_t DigitsOf(std::string_view text, const Field& field) {
    std::size_t count = 0;
    // Takes digits greedily, so with the pattern Md the text 111 reads as month 11 and day 1.
    while (count < field.mostDigits && count < text.size() && text[count] >= '0' && text[count] <= '9')
        ++count;
    return count;
}

} // namespace

DateTime WallClock::UtcNow() {
    return clockSource ? clockSource() : floor<milliseconds>(system_clock::now());
}

DateTime WallClock::LocalNow() {
    const DateTime now = UtcNow();
    const std::time_t stamp = floor<seconds>(now).time_since_epoch().count();
    std::tm local{};
    // The offset is added to the moment itself, so the result is good for display but does not
    // compare with UTC times. If the conversion fails, UTC is returned.
    return localtime_r(&stamp, &local) ? now + seconds(local.tm_gmtoff) : now;
}

void WallClock::SetSource(std::function<DateTime()> source) {
    clockSource = std::move(source);
}

std::string FormatDate(DateTime time, std::string_view pattern) {
    const year_month_day date(floor<days>(time));
    // Rounding down to the day keeps the time of day from going negative before 1970: one
    // millisecond before the epoch is 23:59:59 on 1969-12-31.
    const hh_mm_ss clock(time - floor<days>(time));
    const std::array<std::int64_t, 6> values{
        static_cast<int>(date.year()),     static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), clock.hours().count(),
        clock.minutes().count(),           clock.seconds().count()};

    std::string text;
    while (!pattern.empty()) {
        const Field* field = LeadingField(pattern);
        // The field's fewest digits serve as the zero-padded width, so January is 01 under MM and
        // 1 under M.
        text += field ? fmt::format("{:0{}}", values[field->value], field->fewestDigits)
                      : std::string(1, pattern.front());
        pattern.remove_prefix(field ? field->letters.size() : 1);
    }
    return text;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    // Fields that the pattern lacks keep these values, so a pattern with only a time of day gives
    // that time on 1970-01-01.
    std::array<unsigned, 6> values{1970, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        if (const Field* field = LeadingField(pattern)) {
            const std::size_t digits = DigitsOf(text, *field);
            if (digits < field->fewestDigits) return std::nullopt;
            // The result needs no check, since at least one and at most four digits have been
            // counted.
            std::from_chars(text.data(), text.data() + digits, values[field->value]);
            text.remove_prefix(digits);
            pattern.remove_prefix(field->letters.size());
        } else if (!text.empty() && text.front() == pattern.front()) {
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    if (!text.empty()) return std::nullopt;

    const auto [y, m, d, hour, minute, second] = values;
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // The digit counts alone let through a month of 00 or a 30th of February; `ok` turns those
    // away.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture) {
    text = Trim(text);
    for (const std::string_view pattern :
         {"yyyy-MM-dd", "yyyy-MM-dd H:mm:ss", "yyyy-MM-ddTH:mm:ss", "yyyy-MM-dd H:mm"}) {
        // For 2026-01-05 9:30 the first pattern leaves text over, the second lacks its seconds,
        // the third wants a T, and the fourth fits. These patterns come before the culture's, so
        // they win where both would fit.
        if (const auto time = ParseDate(text, pattern)) return time;
    }
    for (const std::string_view time : {"", " H:mm:ss", " H:mm"}) {
        if (const auto parsed = ParseDate(text, culture.datePattern + std::string(time))) return parsed;
    }
    return std::nullopt;
}

} // namespace Platform
