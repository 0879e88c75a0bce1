#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventBus/Subscriptions.h"
#include "framework/GameParameters/GameParameter.h"
#include "framework/GameParameters/GameParameterEvents.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common {

/// The game's named, tunable values, which remote configuration and the developer tools overwrite.
/// It survives scene loads and is found on the interface bus.
class GameParameterTable final : public Component {
public:
    std::vector<GameParameter> parameters;

    /// Reads from the registered table. The fallback stands in for a missing table, a missing name, a value
    /// of another type and a decimal that is not finite.
    static int ReadInt(std::string_view paramName, int fallback);
    static float ReadFloat(std::string_view paramName, float fallback);
    static std::string ReadString(std::string_view paramName, std::string_view fallback = {});

    /// The value as it is stored, or the default for a name that the table lacks.
    AnyValue GetValue(std::string_view paramName, AnyValue defaultValue = {}) const;
    /// Throws `std::out_of_range` for a name that the table lacks and `std::invalid_argument` for a value
    /// that the parameter does not accept. Nothing has changed then.
    void SetValue(std::string_view paramName, AnyValue value);
    /// Null for a name that the table lacks.
    const GameParameter* GetParameter(std::string_view paramName) const;
    void PrintAllParameters() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnParamRequest(Sender sender, const GameParamRequestEvent& e);
    void OnParamChangeRequest(Sender sender, const GameParamChangeRequestEvent& e);

    /// The position in `parameters` of each one that has loaded.
    std::map<std::string, std::size_t, std::less<>> parametersDict;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Common
