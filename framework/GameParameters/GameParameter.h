#pragma once

#include <optional>
#include <string>

#include "framework/Core/AnyValue.h"

namespace Platform {
class DataNode;
}

namespace Korvale::Varnel::Common {

enum class GameParameterType { Integer, Decimal, String };

/// One named, tunable value of the `GameParameterTable`.
struct GameParameter {
    /// Also its key in the preference store.
    std::string name;
    std::string description;
    /// Numbers are in the invariant form. Without a text, the default is 0 or empty.
    std::optional<std::string> defaultValueString;
    GameParameterType parameterType = GameParameterType::Integer;
    bool isSaved = true;
    /// Whether a change is announced with `GameParamChangedEvent`.
    bool isTracked = true;
    /// An int, a float or a string, by `parameterType`.
    AnyValue value;

    void Read(const DataNode& node);

    /// Takes the stored value, or else the default. Throws `std::invalid_argument` for a default that is
    /// not a number of the declared type.
    void LoadDefaultValue();
    /// Throws `std::invalid_argument` for no value, and for a value of another type when it is to be saved.
    void RequireAcceptable(const AnyValue& newValue) const;
    /// Changes nothing when the value is not acceptable.
    void SetValue(AnyValue newValue);
};

} // namespace Korvale::Varnel::Common
