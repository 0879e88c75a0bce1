#pragma once

#include <string_view>

#include "tests/playtest/Driver.h"

namespace Playtest {

/// From the start screen and back to it: claims the gifts that are open, equips the best wand to be had and
/// takes the strongest pet along.
void VisitTabs(Driver& game, bool watchesAdverts);

/// Taps a tab of the bottom bar, and waits until its page has slid in.
void OpenTab(Driver& game, std::string_view tab);
/// Drags the list on the page until that entry is in reach, and taps it.
void TapInList(Driver& game, std::string_view entry);

} // namespace Playtest
