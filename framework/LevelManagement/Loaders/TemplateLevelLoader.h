#pragma once

#include "framework/LevelManagement/Databases/TemplateLevelDatabase.h"
#include "framework/LevelManagement/Loaders/LevelLoader.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

/// Plays a level by building its template at the origin of the scene that is open.
class TemplateLevelLoader final
    : public LevelLoader<TemplateLevelLoader, TemplateLevelDatabase, TemplateLevel, Ref<SceneObject>> {
public:
    void Read(const DataNode& node) override;

private:
    bool NeedUnloadBeforeLoad() const override { return true; }
    bool IsRuntimeLevelValid(const Ref<SceneObject>& runtimeLevel) const override {
        return bool(runtimeLevel);
    }
    void Unload(int levelIndexToLoad, const TemplateLevel& levelInDatabaseToLoad) override;
    void Load(int levelIndexToLoad, const TemplateLevel& levelInDatabaseToLoad) override;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders
