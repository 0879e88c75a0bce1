#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Data/DataNode.h"

namespace Platform {

/// The named colours of a model.
class Palette {
public:
    /// Adds the owner's "palette" field. Names that are here already keep their colours, which is how one
    /// model overrides another's.
    void AddDefaults(const DataNode& owner);
    /// The owner's "palette" field by itself; its entries may use this palette's names.
    Palette Overrides(const DataNode& owner);
    /// Refuses an entry of the owner's "palette" field that has neither overridden nor painted anything,
    /// as a misspelt one would.
    void RefuseUnused(const DataNode& owner) const;

    /// "#RRGGBB[AA]" or a name, with an optional shade such as "*0.7".
    Color Resolve(const DataNode& node);

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::set<std::string> _used;
};

} // namespace Platform
