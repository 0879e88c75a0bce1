/*
 * Plays template levels by instantiating them and keeping a reference to the object, which the
 * next load destroys before it builds its own.
 */
#include "framework/LevelManagement/Loaders/TemplateLevelLoader.h"

#include "framework/Utility/SceneExtensions.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

void TemplateLevelLoader::Read(const DataNode& node) {
    node.AllowOnly({"type", "LevelLoadMethodAfterCompletion", "VirtualLevelIndexPersistence"});
    ReadOrderSettings(node);
}

void TemplateLevelLoader::Unload(int /*levelIndexToLoad*/, const TemplateLevel& /*levelInDatabaseToLoad*/) {
    // Dereferencing relies on UnloadIfNeeded, which calls this step only if the reference was
    // valid when the load began.
    Log::Info("{}: Unloading {}", FormattedLoaderTypeName(), CurrentLevelRuntime()->Name());
    Destroy(*CurrentLevelRuntime());
}

void TemplateLevelLoader::Load(int /*levelIndexToLoad*/, const TemplateLevel& levelInDatabaseToLoad) {
    Log::Info("{}: Loading {}", FormattedLoaderTypeName(), levelInDatabaseToLoad.Name());
    SceneObject& level = Instantiate(levelInDatabaseToLoad.GetTemplate());
    SetCurrentLevelRuntime(level);
    // Discards the position and rotation that the template's root brought along.
    Extensions::ResetLocalPosRot(level);
}

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
