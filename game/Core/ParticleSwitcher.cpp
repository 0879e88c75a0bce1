/*
 * While enabled, listens for commands and sets its object's active state.
 */
#include "game/Core/ParticleSwitcher.h"

#include "game/Core/SwitchCommand.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

void ParticleSwitcher::OnEnabled() {
    _subscriptions.Add(this, &ParticleSwitcher::OnCommand);
}

void ParticleSwitcher::OnCommand(Sender, const CommandEvent& command) {
    // Without a value, the object stays as it is.
    if (const auto isOn = ReadSwitchCommand(command, {"particle", particleClass})) Object().SetActive(*isOn);
}

} // namespace Korvale::Game
