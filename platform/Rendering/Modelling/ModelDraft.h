#pragma once

#include <string>
#include <vector>

#include "platform/Data/DataNode.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/Modelling/Geometry.h"

namespace Platform {

/// A model, or one of its parts, as its file describes it: everything in the whole model's coordinates.
struct ModelDraft {
    std::string name;
    Vector3 pivot;
    Quaternion rotation;
    bool isHidden = false;
    Geometry geometry;
    Material material;
    std::vector<ModelDraft> parts;

    /// From a model file, with the files that it builds on.
    void Read(const DataNode& model);
};

} // namespace Platform
