#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/Core/AnyValue.h"

namespace Korvale::Varnel::Common::inline Core {

/// The base of the framework's own failures.
class VarnelException : public std::runtime_error {
public:
    explicit VarnelException(const std::string& message, std::exception_ptr inner = nullptr);

    /// The failure behind this one, if any.
    std::exception_ptr InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// A configuration or programming error.
class VarnelCommonException : public VarnelException {
public:
    using VarnelException::VarnelException;

    [[nodiscard]] static VarnelCommonException FromArgumentOutOfRange(std::string_view paramName,
                                                                      const AnyValue& paramValue,
                                                                      std::string_view details = {});
    [[nodiscard]] static VarnelCommonException FromNotSupported(const std::string& message);
};

/// A bounded search gave up.
class PossibleInfiniteLoopException : public std::runtime_error {
public:
    PossibleInfiniteLoopException();
    explicit PossibleInfiniteLoopException(int loopCount);
};

} // namespace Korvale::Varnel::Common::inline Core
