#pragma once

#include <optional>

#include "framework/Core/PrefsGateway.h"
#include "framework/ModuleManagement/SingletonModule.h"

namespace Korvale::Varnel::Common::inline LevelManagement {

/// What a completion may change, for callers that need something other than the usual.
struct LevelCompleteOptions {
    std::optional<int> levelIndexOverride;
    std::optional<int> virtualLevelIndexOverride;
    /// Whether a completion before the first load, or a second one, is refused. By default it is, except
    /// inside the editor.
    std::optional<bool> canPerformSafetyChecks;
    bool canSetDidHandleCompleteForCurrentLevel = true;
    bool canSetLastSuccessfulLevelIndex = true;
    bool canSetLastSuccessfulVirtualLevelIndex = true;
    bool canSetDidCompleteAtLeastOnce = true;
    bool canSetWasLatestCompleteASuccess = true;
};

/// Turns the end of a level into lasting progress. It inherits the three stored progress entries.
class ProgressionManager final : public SingletonModule<ProgressionManager>,
                                 public PrefsGateway::LevelManagement {
public:
    static bool HasAnyProgressionData();
    static int CurrentLevelIndex();
    static int VirtualCurrentLevelIndex();
    static int LevelCount();

    /// False again after every load.
    bool DidHandleCompleteForCurrentLevel() const { return _didHandleCompleteForCurrentLevel; }
    bool WasLatestCompleteASuccess() const { return _wasLatestCompleteASuccess; }

    /// Stores the progress of a success, then emits `LevelCompletedEvent` for success and failure alike.
    void HandleLevelComplete(bool isSuccess, int score = 0, const LevelCompleteOptions& options = {});

private:
    void Init() override;
    void InitSecondPass() override;

    void OnLevelLoadComplete() { _didHandleCompleteForCurrentLevel = false; }
    bool PassesSafetyChecks() const;

    bool _didHandleCompleteForCurrentLevel = false;
    bool _wasLatestCompleteASuccess = false;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement
