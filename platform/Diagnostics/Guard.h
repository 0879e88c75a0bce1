#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Logs the exception being handled as an error and tells the observer. Call it only from a catch block.
void ReportCurrentException();

/// Sets who is told of each exception that ended a callback, with its type's name and its message.
void SetExceptionObserver(std::function<void(const std::string& type, const std::string& message)> observer);

/// Runs `action`; an exception ends that action only. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace Platform
