#pragma once

#include <string>

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Lets a developer switch a class of effects off with the command `particle <class> off`.
class ParticleSwitcher final : public Component {
public:
    std::string particleClass = "default";

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }
    void OnCommand(Sender sender, const CommandEvent& command);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
