/*
 * Picks the next position in the level list, in order or by random draw, and carries out the load.
 * Each accepted load request passes through LoadLevelWithIndex, which brings the position into
 * range, and then LoadRoutine, which emits the events and has the subclass run its steps. Past
 * successes are read from stored entries that ProgressionManager writes, while the random state is
 * stored here. InitializeVirtualLevelIndex belongs after ReadOrderSettings and before the first
 * load, because it uses the persistence setting and overwrites the virtual index.
 */
#include "framework/LevelManagement/Loaders/LevelLoaderBase.h"

#include <algorithm>

#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/Utility/ValueExtensions.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {
namespace {

// Bounds both searches for a level, so that a list with no eligible entry, such as one of
// tutorials alone after completion, ends in an exception and not in an endless loop.
constexpr int kMaxSearchPasses = 499;
/// Far beyond any play, and low enough for the index's readers to add to it.
constexpr int kMaxRestoredVirtualIndex = 1'000'000'000;

/// Keeps a flag raised for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // Lowers the flag when a step throws, too. Otherwise CanLoad would refuse every later request.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

void LevelLoaderBase::ReadOrderSettings(const DataNode& node) {
    if (const auto method = node.Find("LevelLoadMethodAfterCompletion")) {
        using enum LevelLoadMethodAfterCompletion;
        levelLoadMethodAfterCompletion = method->OneOf<LevelLoadMethodAfterCompletion>(
            "load method", {{"Linear", Linear}, {"Randomized", Randomized}});
    }
    if (const auto persistence = node.Find("VirtualLevelIndexPersistence")) {
        using enum VirtualLevelIndexPersistence;
        virtualLevelIndexPersistence = persistence->OneOf<VirtualLevelIndexPersistence>(
            "persistence", {{"Volatile", Volatile}, {"Persistent", Persistent}});
    }
}

// Leaves -1 when nothing is restored, so that the first ordinary load raises the virtual index to
// 0.
void LevelLoaderBase::InitializeVirtualLevelIndex() {
    _virtualCurrentLevelIndex = -1;
    if (virtualLevelIndexPersistence == VirtualLevelIndexPersistence::Volatile) {
        Log::Info(
            "{}: Skipping virtual level index recovery because VirtualLevelIndexPersistence is Volatile.",
            FormattedBaseLogPrefix());
    } else if (!LastSuccessfulVirtualLevelIndex().HasValue()) {
        Log::Info(
            "{}: Skipping virtual level index recovery because VirtualLevelIndexPersistence is Persistent, "
            "but LastSuccessfulVirtualLevelIndex does not have a value.",
            FormattedBaseLogPrefix());
    } else {
        const int stored = LastSuccessfulVirtualLevelIndex().Value();
        Log::Info(
            "{}: Recovering virtual level index because VirtualLevelIndexPersistence is Persistent and found "
            "LastSuccessfulVirtualLevelIndex of {}.",
            FormattedBaseLogPrefix(), stored);
        // Holds the last level won, not the one to play: a stored 5 becomes 6 when LoadFirstLevel
        // loads the following level. Values below -1 are raised to -1, so counting still starts at
        // 0.
        _virtualCurrentLevelIndex = std::clamp(stored, -1, kMaxRestoredVirtualIndex);
    }
}

bool LevelLoaderBase::IsInRandomLevelMode() const {
    return levelLoadMethodAfterCompletion == LevelLoadMethodAfterCompletion::Randomized &&
           DidCompleteAtLeastOnce().Value();
}

void LevelLoaderBase::SmartLoad() {
    const std::string prefix = FormattedBaseLogPrefix() + ".SmartLoad";
    if (!_hasFirstLevelOfTheSessionLoaded) {
        Log::Info("{}: Calling LoadFirstLevel.\nBecause the first level of the session is not loaded yet.",
                  prefix);
        return LoadFirstLevel();
    }

    const ProgressionManager& progression = LevelServiceLocator::Instance().ActiveProgressionManager();
    // A finished load clears this answer, so a second SmartLoad without a completion in between
    // throws.
    if (!progression.DidHandleCompleteForCurrentLevel()) {
        throw VarnelCommonException(
            prefix +
            ": The first level of the session is already loaded, and the current level is not completed yet. "
            "Cannot decide what to do.\nWhen a level is presently loaded, you need to call "
            "HandleLevelComplete on the active ProgressionManager to declare the current level as completed "
            "before trying to load a new level.");
    }
    if (progression.WasLatestCompleteASuccess()) {
        Log::Info(
            "{}: Calling LoadNextLevel.\nBecause the first level of the session is already loaded before, "
            "and the current level was completed with a success.",
            prefix);
        LoadNextLevel();
    } else {
        Log::Info(
            "{}: Calling ReloadCurrentLevel.\nBecause the first level of the session is already loaded "
            "before, and the current level was completed with a fail.",
            prefix);
        ReloadCurrentLevel();
    }
}

void LevelLoaderBase::LoadFirstLevel() {
    if (_hasFirstLevelOfTheSessionLoaded) {
        Log::Warning("{}: LoadFirstLevel is called, but first level has already loaded. Continuing anyway.",
                     FormattedBaseLogPrefix());
    }
    // Asked before the flag is set, so that after a refused request SmartLoad still takes the
    // first-level path. It also keeps an empty list away from the searches below, which divide by
    // its count or draw from it.
    if (!CanLoad()) return;
    _hasFirstLevelOfTheSessionLoaded = true;

    int position = 0;
    if (IsInRandomLevelMode()) {
        // Puts the generator back to just before the last accepted draw, so the draw below repeats
        // that level. If nothing usable is stored, the generator carries on from its present
        // state.
        TryLoadRandomState();
        position = GetRandomLevelIndexExceptCurrent();
    } else if (LastSuccessfulLevelIndex().HasValue()) {
        // The lower limit makes a damaged negative value start the list: -7 becomes -1 and leads
        // to position 0. Without it, -7 in a list of 10 would wrap to 3 and lead to 4.
        position = GetLinearNextLevelIndex(std::max(LastSuccessfulLevelIndex().Value(), -1));
    }
    LoadLevelWithIndex(position, false);
}

void LevelLoaderBase::ReloadCurrentLevel() {
    LoadLevelWithIndex(_currentLevelIndex, true);
}

void LevelLoaderBase::LoadNextLevel() {
    // Asked before the draw, which would otherwise store the state of a level that is never loaded.
    if (!CanLoad()) return;
    // With a single level there is no position other than the current one to draw, so the linear
    // search is used and returns 0 again.
    const bool isDrawn = IsInRandomLevelMode() && GetLevelDatabase().LevelCount() > 1;
    // Passing false counts this as a new level even when the position is unchanged, so the virtual
    // index still grows.
    LoadLevelWithIndex(
        isDrawn ? GetRandomLevelIndexExceptCurrent() : GetLinearNextLevelIndex(_currentLevelIndex), false);
}

void LevelLoaderBase::LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload,
                                         bool overwriteVirtualIndex) {
    if (!CanLoad()) return;
    const int count = GetLevelDatabase().LevelCount();
    if (levelIndex < 0) {
        Log::Warning("{}: Level index negative. Given: {}. Assuming 0.", FormattedBaseLogPrefix(),
                     levelIndex);
        levelIndex = 0;
    } else if (levelIndex >= count) {
        Log::Warning("{}: Level index too high. Given: {} LevelCount: {}. Applying modulo operator.",
                     FormattedBaseLogPrefix(), levelIndex, count);
        // Position 12 in a list of 10 becomes 2. The count is not zero here, since CanLoad refuses
        // an empty list.
        levelIndex %= count;
    }
    // The comparison uses the corrected position: asking for 10 in a list of 10 while level 0 is
    // current counts as a reload, unless the caller decided otherwise.
    LoadRoutine(levelIndex, isReload.value_or(levelIndex == _currentLevelIndex), overwriteVirtualIndex);
}

bool LevelLoaderBase::CanLoad() const {
    if (_isLoading) {
        Log::Error("{}: Already loading a level! Ignoring load request.", FormattedBaseLogPrefix());
        return false;
    }
    if (GetLevelDatabase().LevelCount() == 0) {
        Log::Error("{}: The level list is empty! Ignoring load request.", FormattedBaseLogPrefix());
        return false;
    }
    return true;
}

void LevelLoaderBase::LoadRoutine(int levelIndexToLoad, bool isReload, bool overwriteVirtualIndex) {
    // Stays raised until the function returns, so a listener that requests another load while
    // either event is being emitted is refused by CanLoad, even for the completed event.
    const RaisedFlag loading(_isLoading);
    // Taken before the started event and Prepare, so the unload decision reflects the level as it
    // was when the load began.
    const bool isPreviousRuntimeValid = IsCurrentLevelRuntimeValid();
    const int indexBefore = _currentLevelIndex;
    const int virtualBefore = _virtualCurrentLevelIndex;
    // From a virtual index of 7, the next level gives 8 and a reload gives 7. Overwriting with
    // position 3 gives 3, whether or not it is a reload.
    const int virtualAfter = overwriteVirtualIndex ? levelIndexToLoad : virtualBefore + (isReload ? 0 : 1);

    EventBus<LevelLoadStartedEvent>::Emit(
        this, {indexBefore, levelIndexToLoad, isReload, virtualBefore, virtualAfter});
    RunStep(Step::Prepare, levelIndexToLoad);
    UnloadIfNeeded(levelIndexToLoad, isPreviousRuntimeValid);
    // Both indices change after the unload, which still needs the old position, and before Load,
    // so code run by that step sees the new ones. An exception from Prepare or Unload leaves them
    // untouched.
    _virtualCurrentLevelIndex = virtualAfter;
    _currentLevelIndex = levelIndexToLoad;
    RunStep(Step::Load, levelIndexToLoad);
    RunStep(Step::Cleanup, levelIndexToLoad);
    EventBus<LevelLoadCompletedEvent>::Emit(
        this, {indexBefore, levelIndexToLoad, isReload, virtualBefore, virtualAfter});
}

void LevelLoaderBase::UnloadIfNeeded(int levelIndexToLoad, bool isPreviousRuntimeValid) {
    const std::string skipping = FormattedBaseLogPrefix() + ": Skipping unload because";
    if (!NeedUnloadBeforeLoad()) {
        Log::Info("{} the loader specified it doesn't need an unload call.", skipping);
    } else if (_currentLevelIndex < 0) {
        Log::Info("{} previousLevelIndex is {}.", skipping, _currentLevelIndex);
    } else if (isPreviousRuntimeValid) {
        RunStep(Step::Unload, levelIndexToLoad);
    } else {
        // The load goes on after this error; just the Unload step is left out.
        Log::Error("{} previousLevelIndex is {}, but previousLevelRuntime is invalid!", skipping,
                   _currentLevelIndex);
    }
}

bool LevelLoaderBase::IsTutorial(int levelIndex) const {
    return GetLevelDatabase()[levelIndex].GetLevelType() == LevelType::Tutorial;
}

int LevelLoaderBase::GetLinearNextLevelIndex(int li) const {
    const int count = GetLevelDatabase().LevelCount();
    for (int pass = 0; pass < kMaxSearchPasses; ++pass) {
        // Wrapped before it is raised, because a stored index may be anything.
        li = (Extensions::ModuloNonNegative(li, count) + 1) % count;
        // Tutorials are passed over only after the list has been completed once; until then the
        // very next position is taken.
        if (!DidCompleteAtLeastOnce().Value() || !IsTutorial(li)) return li;
    }
    throw PossibleInfiniteLoopException();
}

int LevelLoaderBase::GetRandomLevelIndexExceptCurrent() {
    for (int draw = 0; draw < kMaxSearchPasses; ++draw) {
        // Captured anew for each draw, so the state that gets saved belongs to the accepted draw.
        // A restart then gets the same level at once, without repeating the rejected draws.
        const RandomState before = Random().State();
        const int position = Random().Range(0, GetLevelDatabase().LevelCount());
        if (position != _currentLevelIndex && !IsTutorial(position)) {
            SaveRandomState(before);
            return position;
        }
    }
    throw PossibleInfiniteLoopException();
}

void LevelLoaderBase::SaveRandomState(const RandomState& state) {
    _randomState.SetValue(state.ToJson());
}

// A missing or unusable entry returns false and leaves the generator unchanged.
bool LevelLoaderBase::TryLoadRandomState() {
    if (!_randomState.HasValue()) return false;
    const std::optional<RandomState> state = RandomState::FromJson(_randomState.Value());
    if (!state) {
        Log::Warning("{}: The stored random state is unusable. Ignoring it.", FormattedBaseLogPrefix());
        return false;
    }
    Random().SetState(*state);
    return true;
}

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
