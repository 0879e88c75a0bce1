#pragma once

#include <optional>
#include <string>

#include "framework/Core/PrefsGateway.h"
#include "framework/LevelManagement/Databases/ILevelDatabase.h"
#include "framework/LevelManagement/Loaders/ILevelLoader.h"
#include "platform/Core/Random.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

/// Decides which level is played: the list in order, and once all of it has been won, random levels or
/// the list again, without tutorials. What a level is at run time is left to `LevelLoader`'s subclasses.
class LevelLoaderBase : public ILevelLoader, protected PrefsGateway::LevelManagement {
public:
    LevelLoadMethodAfterCompletion levelLoadMethodAfterCompletion =
        LevelLoadMethodAfterCompletion::Randomized;
    VirtualLevelIndexPersistence virtualLevelIndexPersistence = VirtualLevelIndexPersistence::Persistent;

    LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const override {
        return levelLoadMethodAfterCompletion;
    }
    VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const override {
        return virtualLevelIndexPersistence;
    }
    bool IsLoading() const override { return _isLoading; }
    bool IsInRandomLevelMode() const override;
    int VirtualCurrentLevelIndex() const override { return _virtualCurrentLevelIndex; }
    int CurrentLevelIndex() const override { return _currentLevelIndex; }
    bool HasFirstLevelOfTheSessionLoaded() const override { return _hasFirstLevelOfTheSessionLoaded; }

    void SmartLoad() override;
    void LoadFirstLevel() override;
    void ReloadCurrentLevel() override;
    void LoadNextLevel() override;
    void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = {},
                            bool overwriteVirtualIndex = false) override;

protected:
    explicit LevelLoaderBase(std::string loaderTypeName) : _loaderTypeName(std::move(loaderTypeName)) {}

    const std::string& FormattedLoaderTypeName() const { return _loaderTypeName; }
    std::string FormattedBaseLogPrefix() const { return _loaderTypeName + " (base)"; }

    void ReadOrderSettings(const DataNode& node);
    void InitializeVirtualLevelIndex();

    virtual ILevelDatabase& GetLevelDatabase() const = 0;
    virtual bool NeedUnloadBeforeLoad() const = 0;
    virtual bool IsCurrentLevelRuntimeValid() const = 0;

    /// The steps of a load, in this order.
    enum class Step { Prepare, Unload, Load, Cleanup };
    virtual void RunStep(Step step, int levelIndexToLoad) = 0;

private:
    /// Logs why when the answer is no.
    bool CanLoad() const;
    void LoadRoutine(int levelIndexToLoad, bool isReload, bool overwriteVirtualIndex);
    void UnloadIfNeeded(int levelIndexToLoad, bool isPreviousRuntimeValid);

    bool IsTutorial(int levelIndex) const;
    int GetLinearNextLevelIndex(int li) const;
    int GetRandomLevelIndexExceptCurrent();
    void SaveRandomState(const RandomState& state);
    bool TryLoadRandomState();

    std::string _loaderTypeName;
    bool _isLoading = false;
    int _virtualCurrentLevelIndex = -1;
    int _currentLevelIndex = -1;
    bool _hasFirstLevelOfTheSessionLoaded = false;
    /// The generator as it was just before the last level was drawn, so that a restart draws it again.
    PrefsEntryString _randomState{"level_loader_random_state"};
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
