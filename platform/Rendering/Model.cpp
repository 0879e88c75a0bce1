/*
 * Turns a model draft into a Model, and a Model into scene objects. Model::Read lets the draft
 * parse the node, Finished makes meshes and parent-relative positions from it part by part, and
 * ReadPortrait adds the framing. AddModel loads the model through Assets, and Build mirrors its
 * tree of parts as child objects.
 */
#include "platform/Rendering/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Data/Assets.h"
#include "platform/Rendering/Modelling/ModelDraft.h"

namespace Platform {
namespace {

ModelPart Finished(ModelDraft draft, Vector3 parentPivot) {
    // All pivots of a draft are in the model's space: a pivot of (1, 3, 0) below a parent's (1, 2,
    // 0) becomes the position (0, 1, 0).
    ModelPart part{std::move(draft.name), draft.pivot - parentPivot, draft.rotation, draft.isHidden};
    part.material = std::move(draft.material);
    if (!draft.geometry.indices.empty()) {
        // Moves the pivot to the origin, because an object turns about its own origin.
        draft.geometry.Transform(glm::translate(Matrix4(1.0f), -draft.pivot));
        part.mesh = draft.geometry.ToMesh();
    }
    for (ModelDraft& inner : draft.parts) part.parts.push_back(Finished(std::move(inner), draft.pivot));
    return part;
}

void ReadPortrait(const DataNode& file, Model& model) {
    // The base goes first, so that this file's own turn and zoom replace what it set.
    if (const auto base = file.Find("base"))
        ReadPortrait(Assets::Json("models/" + base->As<std::string>()), model);
    const auto portrait = file.Find("portrait");
    if (!portrait) return;
    portrait->AllowOnly({"turn", "zoom"});
    portrait->Read("turn", model.portraitTurn);
    if (const auto zoom = portrait->Find("zoom")) model.portraitZoom = zoom->InRange(0.1f, 10.0f);
}

void Build(SceneObject& object, const ModelPart& part) {
    if (part.mesh) {
        auto& renderer = object.Add<MeshRenderer>();
        // Points into the shared model, which must outlive the renderer; the material is a copy
        // that each object may change.
        renderer.mesh = &*part.mesh;
        renderer.material = part.material;
    }
    for (const ModelPart& inner : part.parts) {
        SceneObject& child = object.AddChild(inner.name, inner.position).SetLocalRotation(inner.rotation);
        if (inner.isHidden) child.SetActive(false);
        Build(child, inner);
    }
}

} // namespace

const Model& Model::Load(std::string_view name) {
    return Assets::Load<Model>(std::string("models/").append(name));
}

void Model::Read(const DataNode& node) {
    root = Finished(node.As<ModelDraft>(), {});
    ReadPortrait(node, *this);
}

SceneObject& AddModel(SceneObject& parent, std::string_view name) {
    const Model& model = Model::Load(name);
    // "units/tank" gives "tank". Without a slash, rfind returns npos, which wraps to 0 when 1 is
    // added, and the whole name is kept.
    SceneObject& object = parent.AddChild(std::string(name.substr(name.rfind('/') + 1)));
    Build(object, model.root);
    return object;
}

} // namespace Platform
