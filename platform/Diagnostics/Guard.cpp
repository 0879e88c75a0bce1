/*
 * Turns the exception being handled into a type name and a message, logs them and passes them to
 * an optional observer.
 */
#include "platform/Diagnostics/Guard.h"

#include <utility>

#include "platform/Core/TypeName.h"
#include "platform/Diagnostics/Log.h"

namespace Platform {

namespace {

std::function<void(const std::string&, const std::string&)> exceptionObserver;

void Report(const std::string& type, const std::string& message) {
    Log::Error("{}: {}", type, message);
    // The log line comes first, so it is kept even if the observer throws.
    if (!exceptionObserver) return;
    try {
        exceptionObserver(type, message);
    } catch (const std::exception& error) {
        Log::Warning("The exception could not be reported: {}", error.what());
    }
}

} // namespace

void ReportCurrentException() {
    try {
        // Rethrowing recovers the exception's real type; with none being handled, this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        Report(QualifiedTypeName(typeid(error)), error.what());
    } catch (...) {
        Report("Unknown exception", "no message");
    }
}

void SetExceptionObserver(std::function<void(const std::string& type, const std::string& message)> observer) {
    exceptionObserver = std::move(observer);
}

} // namespace Platform
