#pragma once

#include <string>

#include "framework/EventBus/EventBus.h"

namespace Korvale::Varnel::Common {

inline namespace LevelManagement {
inline namespace Events {

struct LevelLoadStartedEvent {
    int CurrentLevelIndexBeforeLoad = -1;
    int CurrentLevelIndexAfterLoad = -1;
    bool IsReload = false;
    int VirtualLevelIndexBeforeLoad = -1;
    int VirtualLevelIndexAfterLoad = -1;

    SUMMARY_MEMBERS(CurrentLevelIndexBeforeLoad, CurrentLevelIndexAfterLoad, IsReload,
                    VirtualLevelIndexBeforeLoad, VirtualLevelIndexAfterLoad)
};

/// The level has been asked for. A level's scene is not there yet: the old one goes after this frame.
struct LevelLoadCompletedEvent {
    LevelLoadCompletedEvent(int indexBefore, int indexAfter, bool isReload, int virtualBefore,
                            int virtualAfter);

    int CurrentLevelIndexBeforeLoad;
    int CurrentLevelIndexAfterLoad;
    bool IsReload;
    int VirtualLevelIndexBeforeLoad;
    int VirtualLevelIndexAfterLoad;
    /// "Level_" and the list position.
    std::string CurrentLevelNameAfterLoad;

    SUMMARY_MEMBERS(CurrentLevelIndexBeforeLoad, CurrentLevelIndexAfterLoad, IsReload,
                    VirtualLevelIndexBeforeLoad, VirtualLevelIndexAfterLoad, CurrentLevelNameAfterLoad)
};

/// The level was won or lost. Progress is stored already.
struct LevelCompletedEvent {
    int LevelIndex = 0;
    int VirtualLevelIndex = 0;
    bool IsSuccess = false;
    int Score = 0;

    SUMMARY_MEMBERS(LevelIndex, VirtualLevelIndex, IsSuccess, Score)
};

} // namespace Events
} // namespace LevelManagement

/// The player has begun the run.
struct LevelStartEvent {
    int LevelIndex = 0;
    int VirtualIndex = 0;

    /// From the active loader's indices at this moment.
    static LevelStartEvent CurrentLevel();

    SUMMARY_MEMBERS(LevelIndex, VirtualIndex)
};

struct BonusClaimedEvent {
    int LevelIndex = 0;

    SUMMARY_MEMBERS(LevelIndex)
};

struct TutorialCompletedEvent {
    int LevelIndex = 0;

    SUMMARY_MEMBERS(LevelIndex)
};

} // namespace Korvale::Varnel::Common
