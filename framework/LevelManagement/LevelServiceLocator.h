#pragma once

#include "framework/LevelManagement/Databases/ILevelDatabase.h"
#include "framework/LevelManagement/Loaders/ILevelLoader.h"
#include "framework/LevelManagement/ProgressionManager.h"
#include "framework/ModuleManagement/SingletonModule.h"

namespace Korvale::Varnel::Common::inline LevelManagement {

/// The way in to level state. In the registry it stands before the services that register with it.
class LevelServiceLocator final : public SingletonModule<LevelServiceLocator> {
public:
    /// Each throws `StaleRefError` until its service has registered.
    ILevelLoader& ActiveLoader() const { return *_loader; }
    ILevelDatabase& ActiveDatabase() const { return *_database; }
    ProgressionManager& ActiveProgressionManager() const { return *_progressionManager; }

    /// Each throws `VarnelCommonException` when another service of its kind has registered.
    void RegisterActiveLoader(Ref<ILevelLoader> levelLoader);
    void RegisterActiveDatabase(Ref<ILevelDatabase> levelDatabase);
    void RegisterActiveProgressionManager(Ref<ProgressionManager> progressionManager);

private:
    Ref<ILevelLoader> _loader;
    Ref<ILevelDatabase> _database;
    Ref<ProgressionManager> _progressionManager;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement
