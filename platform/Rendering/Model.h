#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rendering/MeshRenderer.h"

namespace Platform {

/// One object of a model, posed relative to its parent.
struct ModelPart {
    std::string name;
    Vector3 position;
    Quaternion rotation;
    bool isHidden = false;
    std::optional<Mesh> mesh;
    Material material;
    std::vector<ModelPart> parts;
};

/// A file of data/models with its shapes merged into meshes; docs/art.md describes the format.
struct Model {
    ModelPart root;
    /// How it is turned, and how closely it is framed, in its portrait.
    Vector3 portraitTurn{-13.0f, -31.0f, 8.0f};
    float portraitZoom = 1.0f;

    /// Built once, then shared. Throws `DataError`.
    static const Model& Load(std::string_view name);
    void Read(const DataNode& node);
};

/// Adds the model data/models/<name>.json as a child named after the last segment of `name`, and returns
/// that child. Its own shapes are one `MeshRenderer` on it, and each named part is an object below it.
SceneObject& AddModel(SceneObject& parent, std::string_view name);

} // namespace Platform
