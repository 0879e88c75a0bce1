#pragma once

#include <string>
#include <string_view>

#include "platform/Core/Math.h"

namespace Playtest {

/// A script's line, read from left to right. A word in double quotes may hold spaces and `#`; any other word
/// that begins with `#` starts a comment. What is missing or wrong throws `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    bool IsNumberNext() const;

    /// `what` names it in a complaint: "expected <what>".
    std::string Word(std::string_view what);
    /// The rest of the line.
    std::string Text(std::string_view what);
    double Number(std::string_view what, double min, double max);
    float Seconds();
    /// Two fractions of the screen.
    Platform::Vector2 Place();
    void ExpectEnd() const;

private:
    std::string_view _rest;
};

} // namespace Playtest
