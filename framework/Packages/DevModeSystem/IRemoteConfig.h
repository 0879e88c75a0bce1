#pragma once

#include <string>

namespace Korvale::Varnel::DevModeSystem {

/// Named decimal values that can be changed from outside the game's code.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Throws `std::out_of_range` for an unknown name.
    virtual float GetValue(const std::string& paramName) const = 0;
    virtual void SetValue(const std::string& paramName, float value) = 0;
};

} // namespace Korvale::Varnel::DevModeSystem
