#pragma once

#include <string>

#include "framework/EventBus/Subscriptions.h"
#include "framework/GameParameters/GameParameterEvents.h"
#include "platform/Scene/Component.h"

namespace Korvale::Varnel::Common {

/// A sample of how the game-parameter table is used through its events alone.
class GameParameterTableTest final : public Component {
public:
    std::string intParamNameForIncrement = "interstitialStartLevel";

    void Increment();

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

} // namespace Korvale::Varnel::Common
