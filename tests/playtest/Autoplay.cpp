/*
 * Plays the game through to a number of won levels, one small turn at a time. Each turn looks at
 * the current state afresh and does one thing: answer a screen, head for the road, steer, or
 * prepare the next run.
 */
#include "tests/playtest/Autoplay.h"

#include "game/Core/Levels.h"
#include "platform/Time/Time.h"
#include "tests/playtest/AutoplayScreens.h"
#include "tests/playtest/AutoplayTabs.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/GameState.h"

namespace Playtest {
namespace {

/// Seconds: several attempts at the longest level.
constexpr double kLongestLevel = 900.0;
/// Seconds for which a start screen is left alone, so that its pop-ups can open.
constexpr float kLookAround = 0.5f;
constexpr int kFramesBetweenLooks = 6;

void TakeTurn(Driver& game, bool watchesAdverts, Steering steering) {
    if (AnswerScreens(game, watchesAdverts) || HeadForTheRoad(game)) return;
    if (IsInState("LevelPlayState")) {
        steering(game);
    } else if (IsInState("LevelStartState")) {
        game.Wait(kLookAround);
        // Pop-ups may have opened during the wait; answering one ends the turn, so that the state
        // is read again.
        if (AnswerScreens(game, watchesAdverts)) return;
        VisitTabs(game, watchesAdverts);
        while (PrepareForRun(game)) game.Frames();
        if (game.CanTap("Road")) TrySteer(game, 0.0f);
    } else {
        game.Frames(kFramesBetweenLooks);
    }
}

void WinLevel(Driver& game, bool watchesAdverts, Steering steering) {
    const int level = VirtualLevelIndex();
    const double deadline = Time::RealNow() + kLongestLevel;
    // A changed index is not enough: the level counts as won once the next start screen is reached
    // too. The deadline is checked between turns, so a long turn can overrun it.
    while (VirtualLevelIndex() == level || !IsInState("LevelStartState")) {
        if (Time::RealNow() > deadline) {
            throw Failure("stuck at " + DescribeState(game));
        }
        TakeTurn(game, watchesAdverts, steering);
    }
}

} // namespace

void Autoplay(Driver& game, int levels, bool watchesAdverts, Steering steering) {
    game.Until([] { return !FlowStateName().empty() && IsInState(FlowStateName()); }, "a level loading");
    for (int won = 0; won < levels; ++won) WinLevel(game, watchesAdverts, steering);
}

} // namespace Playtest
