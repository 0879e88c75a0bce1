#pragma once

#include <map>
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
    Palette Overrides(const DataNode& owner) const;

    /// "#RRGGBB[AA]" or a name, with an optional shade such as "*0.7".
    Color Resolve(const DataNode& node) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace Platform
