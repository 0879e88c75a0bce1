/*
 * Builds the messages of the framework's exceptions and, for the common errors, wraps a matching
 * standard exception as the inner one.
 */
#include "framework/Core/Exceptions.h"

#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Core {

VarnelException::VarnelException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), _inner(std::move(inner)) {}

// A `paramName` of "speed" and a value of 5 give "speed is out of range with a value of 5".
VarnelCommonException VarnelCommonException::FromArgumentOutOfRange(std::string_view paramName,
                                                                    const AnyValue& paramValue,
                                                                    std::string_view details) {
    std::string message = Format("{0} is out of range with a value of {1}", paramName, ValueText(paramValue));
    // Trimming only decides whether there are details; they are appended as they were passed.
    if (!Trim(details).empty()) message.append("\nDetails: ").append(details);
    return VarnelCommonException(message, std::make_exception_ptr(std::out_of_range(message)));
}

VarnelCommonException VarnelCommonException::FromNotSupported(const std::string& message) {
    return VarnelCommonException(message, std::make_exception_ptr(std::logic_error(message)));
}

// Derives straight from `std::runtime_error`, so a handler for `VarnelException` does not catch
// it.
PossibleInfiniteLoopException::PossibleInfiniteLoopException()
    : std::runtime_error("Possible infinite loop!") {}

PossibleInfiniteLoopException::PossibleInfiniteLoopException(int loopCount)
    : std::runtime_error(Format("Possible infinite loop! Loop is not finished in {0} cycle.", loopCount)) {}

} // namespace Korvale::Varnel::Common::inline Core
