#pragma once

#include "tests/playtest/Driver.h"

namespace Playtest {

/// Taps the one button that a player would on a pop-up, an advert or a result screen. Returns whether there
/// was any.
bool AnswerScreens(Driver& game, bool watchesAdverts);

/// Takes one step toward the road from wherever else a player may have wandered: a hidden menu, a page of the
/// bottom bar, a panel. Returns whether there was any to take.
bool HeadForTheRoad(Driver& game);

/// Declines whatever stands in front of the start screen.
void ClearStartScreen(Driver& game);

/// On the start screen: makes one purchase or choice that helps in the next run. Returns whether there was
/// any.
bool PrepareForRun(Driver& game);

} // namespace Playtest
