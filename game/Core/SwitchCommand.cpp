/*
 * Matches a command's leading words against a prefix and turns the word after them into a bool.
 */
#include "game/Core/SwitchCommand.h"

#include <string>

namespace Korvale::Game {

std::optional<bool> ReadSwitchCommand(const CommandEvent& command,
                                      std::initializer_list<std::string_view> prefix) {
    const auto& words = command.parameters;
    // There must be more words than the prefix has, so that the state word exists; words after the
    // state are ignored.
    if (words.size() <= prefix.size() || !std::equal(prefix.begin(), prefix.end(), words.begin()))
        return std::nullopt;
    const std::string& state = words[prefix.size()];
    if (state != "on" && state != "off") return std::nullopt;
    return state == "on";
}

} // namespace Korvale::Game
