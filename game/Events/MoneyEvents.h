#pragma once

#include "framework/Utility/ObjectSummary.h"
#include "game/Prelude.h"

namespace Korvale::Game {

struct MoneyCollectedEvent {
    /// The total after the change.
    float money = 0.0f;

    SUMMARY_MEMBERS(money)
};

struct MoneySpentEvent {
    float moneySpent = 0.0f;

    SUMMARY_MEMBERS(moneySpent)
};

} // namespace Korvale::Game
