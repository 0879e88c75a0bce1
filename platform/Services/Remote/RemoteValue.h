#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

/// One remote value, or the lack of one. Each reading gives none where the value does not read that way.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : _text(std::move(text)) {}

    const std::optional<std::string>& AsText() const { return _text; }
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;
    std::optional<std::int64_t> AsInteger() const;
    /// "true" or "1", "false" or "0", in any case.
    std::optional<bool> AsBoolean() const;

    bool operator==(const RemoteValue&) const = default;

private:
    std::optional<std::string> _text;
};

} // namespace Platform
