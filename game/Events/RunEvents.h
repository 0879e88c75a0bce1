#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// The start-up loading bar has finished and hidden.
struct LoadBarCompletedEvent {};

/// The player touched the start screen.
struct TappedToPlayEvent {};

struct FinishPassedEvent {};

struct ChestDiedEvent {
    /// The chest's row, counted from the finish line.
    int index = 0;

    SUMMARY_MEMBERS(index)
};

} // namespace Korvale::Game
