#pragma once

#include <string>
#include <vector>

#include "content/Prelude.h"
#include "platform/Core/Color.h"
#include "platform/Core/Math.h"
#include "platform/Data/DataNode.h"
#include "platform/Rendering/Atmosphere.h"

namespace Content {

/// A tower, a tree or the like beside the causeway. It comes by again after each `SceneryTable::kStretch`.
struct SceneryProp {
    std::string model;
    Vector3 position;
    float scale = 1.0f;
    /// Degrees about the upright axis.
    float turn = 0.0f;

    void Read(const DataNode& node);
};

/// One land that the causeway leads through.
struct ScenerySet {
    std::string name;
    Ambience ambience;
    /// Models: one segment of the road, and the mountains that stay on the horizon.
    std::string road;
    std::string horizon;
    /// The effect that drifts through the air ahead of the character.
    std::string weather;
    /// Of the halos around the road's lanterns.
    Color lampColor = kWhite;
    std::vector<SceneryProp> props;

    void Read(const DataNode& node);
};

/// The lands in the order in which beaten bosses open them.
struct SceneryTable {
    static constexpr float kStretch = 200.0f;

    std::vector<ScenerySet> sets;

    void Read(const DataNode& node);
};

} // namespace Content
