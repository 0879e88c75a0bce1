#pragma once

#include <string>

namespace Platform {

/// How numbers and dates are written for a reader.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// The short date, in the fields of `ParseDate`.
    std::string datePattern = "M/d/yyyy";

    /// The form of data files and stored values.
    static const Culture& Invariant();
    /// The player's, from the system locale unless it was set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

} // namespace Platform
