/*
 * Takes a scene path from a list entry and derives the level's name from it.
 */
#include "framework/LevelManagement/Levels/SceneLevel.h"

#include <filesystem>

#include "framework/Basic/DataReferences.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels {

std::string SceneLevel::Name() const {
    // A path such as Levels/Intro.scene gives Intro, so scenes in different folders can share a
    // name.
    return std::filesystem::path(sceneReference).stem().string();
}

void SceneLevel::Read(const DataNode& node) {
    sceneReference = DataReferences::ReadScenePath(ReadSharedFields(node, "scene"));
}

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels
