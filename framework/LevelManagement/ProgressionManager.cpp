/*
 * Records how levels end and tells listeners about it. The stored entries written here are what
 * the loader later reads to choose a level, and the two flags tell its SmartLoad whether to
 * advance, repeat or refuse. Each finished load clears the handled flag, which opens the way for
 * the next completion.
 */
#include "framework/LevelManagement/ProgressionManager.h"

#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "platform/Diagnostics/Log.h"
#include "platform/Engine/Application.h"

namespace Korvale::Varnel::Common::inline LevelManagement {

bool ProgressionManager::HasAnyProgressionData() {
    // Tests whether the entries exist, not what they hold, so a stored false also counts as
    // progress.
    return LastSuccessfulLevelIndex().HasValue() || DidCompleteAtLeastOnce().HasValue();
}

int ProgressionManager::CurrentLevelIndex() {
    return LevelServiceLocator::Instance().ActiveLoader().CurrentLevelIndex();
}

int ProgressionManager::VirtualCurrentLevelIndex() {
    return LevelServiceLocator::Instance().ActiveLoader().VirtualCurrentLevelIndex();
}

int ProgressionManager::LevelCount() {
    return LevelServiceLocator::Instance().ActiveDatabase().LevelCount();
}

void ProgressionManager::HandleLevelComplete(bool isSuccess, int score, const LevelCompleteOptions& options) {
    // An explicit option wins over the editor default. A refused completion changes nothing and
    // emits no event.
    if (options.canPerformSafetyChecks.value_or(!Application::IsEditor()) && !PassesSafetyChecks()) return;

    const int levelIndex = options.levelIndexOverride.value_or(CurrentLevelIndex());
    const int virtualIndex = options.virtualLevelIndexOverride.value_or(VirtualCurrentLevelIndex());
    if (options.canSetWasLatestCompleteASuccess) _wasLatestCompleteASuccess = isSuccess;
    // Completing some other level through the override leaves the current one open for its own
    // completion.
    if (options.canSetDidHandleCompleteForCurrentLevel && levelIndex == CurrentLevelIndex()) {
        _didHandleCompleteForCurrentLevel = true;
    }
    if (isSuccess) {
        if (options.canSetLastSuccessfulLevelIndex) LastSuccessfulLevelIndex().SetValue(levelIndex);
        if (options.canSetLastSuccessfulVirtualLevelIndex)
            LastSuccessfulVirtualLevelIndex().SetValue(virtualIndex);
        // Winning the last position is enough: in a list of 10 that is index 9, whether or not the
        // earlier levels were won. Nothing here sets the entry back to false.
        if (options.canSetDidCompleteAtLeastOnce && levelIndex == LevelCount() - 1) {
            DidCompleteAtLeastOnce().SetValue(true);
        }
    }
    // Emitted last, so listeners that read the stored progress find it up to date.
    EventBus<LevelCompletedEvent>::Emit(this, {levelIndex, virtualIndex, isSuccess, score});
}

void ProgressionManager::Init() {
    LevelServiceLocator::Instance().RegisterActiveProgressionManager(this);
}

void ProgressionManager::InitSecondPass() {
    EventBus<LevelLoadCompletedEvent>::AddListener(this, &ProgressionManager::OnLevelLoadComplete);
}

bool ProgressionManager::PassesSafetyChecks() const {
    if (!LevelServiceLocator::Instance().ActiveLoader().HasFirstLevelOfTheSessionLoaded()) {
        Log::Error("ProgressionManager: Cannot handle level complete, no levels are loaded yet!");
        return false;
    }
    if (_didHandleCompleteForCurrentLevel) {
        Log::Warning("ProgressionManager: Complete of level {} already handled! Ignoring.",
                     CurrentLevelIndex());
        return false;
    }
    return true;
}

} // namespace Korvale::Varnel::Common::inline LevelManagement
