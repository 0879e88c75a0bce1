#pragma once

#include <string>

#include "framework/LevelManagement/Levels/LevelRecord.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels {

/// A level that is a scene of the build.
class SceneLevel final : public LevelRecord {
public:
    /// The scene's path.
    std::string sceneReference;

    const std::string& SceneReference() const { return sceneReference; }
    /// The path's last segment, without an extension.
    std::string Name() const override;

    void Read(const DataNode& node);
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels
