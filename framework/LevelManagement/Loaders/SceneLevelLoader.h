#pragma once

#include <string>

#include "framework/LevelManagement/Databases/SceneLevelDatabase.h"
#include "framework/LevelManagement/Loaders/LevelLoader.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

/// Plays a level by loading its scene, which it then knows by its path.
class SceneLevelLoader final
    : public LevelLoader<SceneLevelLoader, SceneLevelDatabase, SceneLevel, std::string> {
public:
    LoadMode LevelSceneLoadMode = LoadMode::Single;

    void Read(const DataNode& node) override;

private:
    bool NeedUnloadBeforeLoad() const override;
    bool IsRuntimeLevelValid(const std::string& runtimeLevel) const override;
    void Unload(int levelIndexToLoad, const SceneLevel& levelInDatabaseToLoad) override;
    void Load(int levelIndexToLoad, const SceneLevel& levelInDatabaseToLoad) override;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
