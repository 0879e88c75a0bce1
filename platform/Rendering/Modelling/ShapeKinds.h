#pragma once

#include <string_view>
#include <vector>

#include "platform/Data/DataNode.h"
#include "platform/Rendering/Modelling/Geometry.h"

namespace Platform {

/// How one kind of primitive is written in a model file.
struct ShapeKind {
    /// The field that names the kind and holds its size.
    std::string_view name;
    std::vector<std::string_view> ownFields;
    Geometry (*build)(const DataNode& size, const DataNode& shape);
    bool isFaceted = false;
};

/// The kind that one of the shape's fields names, or null.
const ShapeKind* FindShapeKind(const DataNode& shape);

/// [x, y, z], or one number for all three. None may be zero.
Vector3 ReadScale(const DataNode& node);

} // namespace Platform
