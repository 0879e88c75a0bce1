/*
 * Splits a game parameter into words and draws a number between the two, or gives `nullopt` if the
 * text doesn't fit.
 */
#include "game/Gameplay/Finish/RangeParameter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/GameParameters/GameParameterTable.h"
#include "platform/Core/Random.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {

std::optional<int> DrawFromRangeParameter(std::string_view key) {
    const std::vector<std::string> words = Split(GameParameterTable::ReadString(key));
    if (words.size() != 2) return std::nullopt;
    const std::optional<int> least = ParseInt(words[0]);
    const std::optional<int> end = ParseInt(words[1]);
    if (!least || !end || *least < 1) return std::nullopt;
    // An end below the least is raised to it, so "5 3" becomes 5 to 5, not a reversed range.
    return Random().Range(*least, std::max(*least, *end));
}

} // namespace Korvale::Game
