#pragma once

#include "framework/LevelManagement/LevelServiceLocator.h"
#include "framework/LevelManagement/Loaders/LevelLoaderBase.h"
#include "framework/ModuleManagement/SingletonModule.h"
#include "platform/Diagnostics/Log.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

/// The base of a loader module `TLoader`, which turns the `TLevelInDatabase` entries of the list module
/// `TDatabase` into a `TLevelRuntime`.
template <class TLoader, class TDatabase, class TLevelInDatabase, class TLevelRuntime>
class LevelLoader : public SingletonModule<TLoader>, public LevelLoaderBase {
public:
    const TLevelRuntime& CurrentLevelRuntime() const { return _currentLevelRuntime; }
    TLevelInDatabase& CurrentLevelInDatabase() const {
        return TDatabase::Instance().GetLevelWithIndex(CurrentLevelIndex());
    }

protected:
    LevelLoader() : LevelLoaderBase(Utils::GetFormattedName<TLoader>()) {}

    void Init() override {
        LevelServiceLocator::Instance().RegisterActiveLoader(this);
        InitializeVirtualLevelIndex();
    }

    void SetCurrentLevelRuntime(TLevelRuntime runtimeLevel) {
        _currentLevelRuntime = std::move(runtimeLevel);
    }
    virtual bool IsRuntimeLevelValid(const TLevelRuntime& runtimeLevel) const = 0;

    /// Each is given the level that is about to load; `Unload` acts on the one that is held.
    virtual void Prepare(int /*levelIndexToLoad*/, const TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    virtual void Unload(int /*levelIndexToLoad*/, const TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    virtual void Load(int /*levelIndexToLoad*/, const TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    /// Levels share all their assets, so there is none to release.
    virtual void Cleanup(int /*levelIndexToLoad*/, const TLevelInDatabase& /*levelInDatabaseToLoad*/) {
        Log::Info("{}: Cleaning up", FormattedLoaderTypeName());
    }

private:
    ILevelDatabase& GetLevelDatabase() const final { return TDatabase::Instance(); }
    bool IsCurrentLevelRuntimeValid() const final { return IsRuntimeLevelValid(_currentLevelRuntime); }

    void RunStep(Step step, int levelIndexToLoad) final {
        const TLevelInDatabase& level = TDatabase::Instance().GetLevelWithIndex(levelIndexToLoad);
        switch (step) {
            case Step::Prepare: return Prepare(levelIndexToLoad, level);
            case Step::Unload: return Unload(levelIndexToLoad, level);
            case Step::Load: return Load(levelIndexToLoad, level);
            case Step::Cleanup: return Cleanup(levelIndexToLoad, level);
        }
    }

    TLevelRuntime _currentLevelRuntime;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
