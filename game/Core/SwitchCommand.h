#pragma once

#include <optional>
#include <string_view>

#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// Reads a developer command of the form `<prefix...> on|off`; none for any other command.
std::optional<bool> ReadSwitchCommand(const CommandEvent& command,
                                      std::initializer_list<std::string_view> prefix);

} // namespace Korvale::Game
