#pragma once

#include "framework/LevelManagement/Levels/ILevel.h"
#include "platform/Data/DataNode.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels {

/// What every entry of a level list holds, whatever it is that gets loaded.
class LevelRecord : public ILevel {
public:
    LevelType levelType = LevelType::Normal;
    LevelAdRelation levelAdRelation = LevelAdRelation::NoAd;

    LevelType GetLevelType() const override { return levelType; }
    LevelAdRelation GetLevelAdRelation() const override { return levelAdRelation; }
    void SetLevelAdRelation(LevelAdRelation relation) override { levelAdRelation = relation; }

protected:
    /// Reads "levelType" and "levelAdRelation", and returns the one other field, which names the level.
    DataNode ReadSharedFields(const DataNode& node, std::string_view referenceKey);
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels
