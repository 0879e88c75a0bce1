/*
 * Plays scene levels by passing their paths to Scenes and keeping the latest path as the runtime
 * level. The base calls Unload before Load, so the kept path still names the previous scene at
 * that point. The load mode decides whether that unload happens at all.
 */
#include "framework/LevelManagement/Loaders/SceneLevelLoader.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

void SceneLevelLoader::Read(const DataNode& node) {
    node.AllowOnly(
        {"type", "LevelLoadMethodAfterCompletion", "VirtualLevelIndexPersistence", "LevelSceneLoadMode"});
    ReadOrderSettings(node);
    if (const auto mode = node.Find("LevelSceneLoadMode")) {
        LevelSceneLoadMode = mode->OneOf<LoadMode>(
            "load mode", {{"Single", LoadMode::Single}, {"Additive", LoadMode::Additive}});
    }
}

bool SceneLevelLoader::NeedUnloadBeforeLoad() const {
    switch (LevelSceneLoadMode) {
        // The base then skips Unload, whatever state the previous scene is in.
        case LoadMode::Single: return false;
        case LoadMode::Additive: return true;
    }
    // Reached only if the public field holds a value outside the two enumerators.
    throw VarnelCommonException::FromArgumentOutOfRange("LevelSceneLoadMode",
                                                        static_cast<int>(LevelSceneLoadMode));
}

// The path is empty until the first Load, which makes the runtime level invalid.
bool SceneLevelLoader::IsRuntimeLevelValid(const std::string& runtimeLevel) const {
    // A level that was asked for in this frame has not arrived yet.
    return !runtimeLevel.empty() && (Scenes::IsLoaded(runtimeLevel) || Scenes::IsLoadPending());
}

void SceneLevelLoader::Unload(int /*levelIndexToLoad*/, const SceneLevel& /*levelInDatabaseToLoad*/) {
    Log::Info("{}: Unloading {}", FormattedLoaderTypeName(), CurrentLevelRuntime());
    Scenes::Unload(CurrentLevelRuntime());
}

void SceneLevelLoader::Load(int /*levelIndexToLoad*/, const SceneLevel& levelInDatabaseToLoad) {
    const std::string& path = levelInDatabaseToLoad.SceneReference();
    Log::Info("{}: Loading {}", FormattedLoaderTypeName(), path);
    Scenes::Load(path, LevelSceneLoadMode);
    SetCurrentLevelRuntime(path);
}

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
