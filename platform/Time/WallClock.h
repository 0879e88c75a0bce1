#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Text/Culture.h"

namespace Platform {

/// A moment in UTC. Milliseconds, so that every four-digit year fits.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The device's clock, which the player can move.
namespace WallClock {

DateTime UtcNow();
/// The same moment as the device's time zone shows it.
DateTime LocalNow();
/// Replaces the clock; an empty function brings the device's back.
void SetSource(std::function<DateTime()> source);

} // namespace WallClock

inline double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

/// In a pattern, yyyy, MM, dd, HH, mm and ss stand for digits and everything else for itself; M, d and H
/// stand for one digit or two.
std::string FormatDate(DateTime time, std::string_view pattern);
/// As 2026-01-05T12:00:00Z.
inline std::string FormatTimestamp(DateTime time) {
    return FormatDate(time, "yyyy-MM-ddTHH:mm:ssZ");
}
/// None unless the whole text fits the pattern and names a real date and time.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);
/// A date as the culture writes it or as yyyy-MM-dd, alone or with a time of day (H:mm:ss or H:mm). Spaces
/// around it do not count.
std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture = Culture::Current());

} // namespace Platform
