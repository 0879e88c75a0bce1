#pragma once

#include "framework/Basic/DataReferences.h"
#include "framework/LevelManagement/Levels/LevelRecord.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels {

/// A level that is built from a template into the scene that is open.
class TemplateLevel final : public LevelRecord {
public:
    Template levelTemplate;

    const Template& GetTemplate() const { return levelTemplate; }
    std::string Name() const override { return levelTemplate.Name(); }

    void Read(const DataNode& node) {
        levelTemplate = DataReferences::ReadTemplate(ReadSharedFields(node, "template"));
    }
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Levels
