/*
 * Reads a model file into a tree of parts with painted geometry, pivots and materials. ModelReader
 * reads the base model first, if there is one, then adds the file's own shapes and parts to that
 * draft. A plain shape is built, placed, faceted if need be and painted, and only then repeated
 * and mirrored; groups and included models come back from the same path already painted. Each
 * included file gets a nested reader, one level deeper, with a palette handed down from the outer
 * one.
 */
#include "platform/Rendering/Modelling/ModelDraft.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Data/Assets.h"
#include "platform/Rendering/Modelling/Palette.h"
#include "platform/Rendering/Modelling/ShapeKinds.h"

namespace Platform {
namespace {

// Ends a circle of files that include each other. The first file has depth 0, so a chain of eight
// inclusions passes and a ninth is refused; a base counts as one.
constexpr int kDeepestInclusion = 8;
constexpr int kMostCopies = 256;
constexpr std::size_t kMostVertices = 200'000;

/// The surface of a shape, as far as the groups around it have settled it.
struct Finish {
    Color bottom = kWhite;
    Color top = kWhite;
    float glow = 0.0f;
    float gloss = 0.25f;
    // Empty leaves the choice to the kind of shape.
    std::optional<bool> isFlat;
};

// The rightmost factor acts first: scale, then turn, then offset. Doubling x and moving by (0, 3,
// 0) takes (1, 0, 0) to (2, 3, 0).
Matrix4 Placement(const DataNode& node, std::string_view offsetKey) {
    const auto scale = node.Find("scale");
    return glm::translate(Matrix4(1.0f), node.Get(offsetKey, Vector3())) *
           glm::mat4_cast(Euler(node.Get("turn", Vector3()))) *
           glm::scale(Matrix4(1.0f), scale ? ReadScale(*scale) : Vector3(1.0f));
}

Matrix4 Reflection(int axis) {
    Matrix4 matrix(1.0f);
    matrix[axis][axis] = -1.0f;
    return matrix;
}

void AppendWithinLimit(Geometry& whole, const Geometry& piece, const DataNode& place) {
    // Checked before appending, so that the failure names the node that asked for too much.
    if (whole.vertices.size() + piece.vertices.size() > kMostVertices) place.Fail("too many triangles");
    whole.Append(piece);
}

void Paint(Geometry& geometry, const Finish& finish) {
    // The colour runs from the lowest to the highest vertex of this geometry, whatever its height
    // in the model.
    const Vector2 range = geometry.HeightRange();
    for (MeshVertex& vertex : geometry.vertices) {
        vertex.color = Lerp(finish.bottom, finish.top, InverseLerp(range.x, range.y, vertex.position.y));
        vertex.glow = finish.glow;
        vertex.gloss = finish.gloss;
    }
}

void Repeat(Geometry& geometry, const DataNode& repeat) {
    repeat.AllowOnly({"count", "step", "turn", "scale"});
    const Matrix4 step = Placement(repeat, "step");
    Geometry copy = geometry;
    // The count includes the original, so 1 adds nothing. Each copy is the one before it moved
    // once more, so turns and scales build up: a count of 4 with a step of (2, 0, 0) puts copies
    // at 2, 4 and 6.
    for (int left = repeat["count"].InRange(1, kMostCopies) - 1; left > 0; --left) {
        copy.Transform(step);
        AppendWithinLimit(geometry, copy, repeat);
    }
}

void Mirror(Geometry& geometry, const DataNode& axes) {
    for (const char axis : axes.As<std::string>()) {
        if (axis < 'x' || axis > 'z') axes.FailUnknown("axis");
        // Takes in the images made for earlier axes, so "xz" leaves four instances: the original,
        // its x image, and the z images of both.
        Geometry image = geometry;
        image.Transform(Reflection(axis - 'x'));
        AppendWithinLimit(geometry, image, axes);
    }
}

void MirrorInX(ModelDraft& part) {
    part.pivot.x = -part.pivot.x;
    // Seen in a mirror across x, a turn about x stays the same while turns about y and z reverse,
    // so only those two components change sign.
    part.rotation = {part.rotation.w, part.rotation.x, -part.rotation.y, -part.rotation.z};
    part.geometry.Transform(Reflection(0));
    // Inner pivots and geometry are in the model's space too, so every level is reflected in the
    // same plane.
    for (ModelDraft& inner : part.parts) MirrorInX(inner);
}

/// Its own shapes and those of its visible parts, at rest.
Geometry Merged(const ModelDraft& draft) {
    Geometry merged = draft.geometry;
    for (const ModelDraft& part : draft.parts) {
        if (!part.isHidden) merged.Append(Merged(part));
    }
    // Turns about the pivot rather than the origin. The inner parts are merged in already, so they
    // follow this part's turn.
    merged.Transform(glm::translate(Matrix4(1.0f), draft.pivot) * glm::mat4_cast(draft.rotation) *
                     glm::translate(Matrix4(1.0f), -draft.pivot));
    return merged;
}

void AllowShapeFields(const DataNode& shape, std::string_view kind, std::vector<std::string_view> fields) {
    fields.insert(fields.end(), {kind, "at", "turn", "scale", "repeat", "mirror"});
    // An included model brings its own colours and finish, and ReadCompound hands it none from
    // here.
    if (kind != "model") fields.insert(fields.end(), {"color", "glow", "gloss", "flat"});
    shape.AllowOnly(fields);
}

/// Reads one model file in the colours it is given.
class ModelReader {
public:
    ModelReader(Palette overrides, int depth) : _palette(std::move(overrides)), _depth(depth) {}

    ModelDraft ReadModel(const DataNode& model) {
        model.AllowOnly({"palette", "shapes", "parts", "material", "base", "portrait"});
        _palette.AddDefaults(model);
        ModelDraft draft;
        const auto base = model.Find("base");
        if (base) {
            ModelReader inner = Including(*base, _palette);
            draft = inner.ReadModel(FileNamedBy(*base));
            // The nested reader worked on a copy of the palette, so its state has to come back
            // before this file's own shapes resolve their colours.
            _palette = inner._palette;
        }
        ReadContent(model, draft);
        // Has to wait until both the base and this file's content have had the chance to use the
        // colours.
        if (base) _palette.RefuseUnused(model);
        return draft;
    }

private:
    static DataNode FileNamedBy(const DataNode& name) {
        const std::string path = "models/" + name.As<std::string>();
        if (!Assets::Exists(path + ".json")) name.FailUnknown("model");
        return Assets::Json(path);
    }

    ModelReader Including(const DataNode& name, Palette overrides) const {
        if (_depth >= kDeepestInclusion) name.Fail("models include each other without end");
        return {std::move(overrides), _depth + 1};
    }

    void ReadContent(const DataNode& node, ModelDraft& draft) {
        node.Read("material", draft.material);
        // Appended, so shapes from a base or a mirrored part stay. Shapes directly in a model or
        // part start from the default finish.
        if (const auto shapes = node.Find("shapes")) draft.geometry.Append(ReadShapes(*shapes, {}));
        if (const auto parts = node.Find("parts")) {
            for (const auto& [name, part] : parts->Fields()) ReadPart(name, part, draft);
        }
    }

    /// A part that the base model has already is added to.
    void ReadPart(const std::string& name, const DataNode& node, ModelDraft& parent) {
        node.AllowOnly({"pivot", "turn", "hidden", "shapes", "parts", "material", "mirrorOf"});
        std::vector<ModelDraft>& siblings = parent.parts;
        auto part = std::ranges::find(siblings, name, &ModelDraft::name);
        // A new part starts at its parent's pivot, which puts it at position zero relative to that
        // parent. Inserting may move the siblings, so the returned iterator replaces the old one.
        if (part == siblings.end()) part = siblings.insert(part, {name, parent.pivot});

        if (const auto mirrorOf = node.Find("mirrorOf")) {
            // Finds only siblings that exist by now, so the original must be read before its
            // mirror image. The copy replaces whatever the part held, including anything from a
            // base.
            const auto original = std::ranges::find(siblings, mirrorOf->As<std::string>(), &ModelDraft::name);
            if (original == siblings.end() || original == part) mirrorOf->FailUnknown("earlier part");
            *part = *original;
            part->name = name;
            MirrorInX(*part);
        }
        // These fields come after the mirroring and are taken as written: a pivot given here is
        // not reflected.
        node.Read("pivot", part->pivot);
        node.Read("hidden", part->isHidden);
        if (const auto turn = node.Find("turn")) part->rotation = Euler(turn->As<Vector3>());
        ReadContent(node, *part);
    }

    Geometry ReadShapes(const DataNode& list, const Finish& inherited) {
        Geometry all;
        for (const DataNode& shape : list.Items()) {
            Geometry geometry = ReadShape(shape, ReadFinish(shape, inherited));
            // Repeats before it mirrors, so that the whole row is reflected: a count of 3 mirrored
            // in "x" gives six.
            if (const auto repeat = shape.Find("repeat")) Repeat(geometry, *repeat);
            if (const auto axes = shape.Find("mirror")) Mirror(geometry, *axes);
            AppendWithinLimit(all, geometry, shape);
        }
        return all;
    }

    Geometry ReadShape(const DataNode& shape, const Finish& finish) {
        const ShapeKind* kind = FindShapeKind(shape);
        if (kind) AllowShapeFields(shape, kind->name, kind->ownFields);
        Geometry geometry = kind ? kind->build(shape[kind->name], shape) : ReadCompound(shape, finish);
        // Placed before faceting and painting, so that facet normals fit the scaled shape and the
        // gradient follows its height after turning.
        geometry.Transform(Placement(shape, "at"));
        // The shapes inside a group or model have been faceted and painted already; painting here
        // would overwrite their colours.
        if (!kind) return geometry;

        if (finish.isFlat.value_or(kind->isFaceted)) geometry.Facet();
        Paint(geometry, finish);
        return geometry;
    }

    Geometry ReadCompound(const DataNode& shape, const Finish& finish) {
        if (const auto group = shape.Find("group")) {
            AllowShapeFields(shape, "group", {});
            return ReadShapes(*group, finish);
        }
        const auto name = shape.Find("model");
        if (!name) shape.Fail("expected a field that names a shape, such as \"box\" or \"group\"");
        AllowShapeFields(shape, "model", {"palette"});
        ModelReader inner = Including(*name, _palette.Overrides(shape));
        const ModelDraft included = inner.ReadModel(FileNamedBy(*name));
        inner._palette.RefuseUnused(shape);
        // Flattened into a single geometry: the included model's parts can no longer move on their
        // own, and its materials are not carried over.
        return Merged(included);
    }

    // `finish` is a copy of the surrounding group's, changed only where this shape has fields of
    // its own, so siblings do not affect each other.
    Finish ReadFinish(const DataNode& shape, Finish finish) {
        if (const auto color = shape.Find("color")) {
            // A single colour stands for both ends, which makes the gradient even.
            const std::vector<DataNode> ends = color->IsList() ? color->Items() : std::vector{*color, *color};
            if (ends.size() != 2) color->Fail("expected a colour or [bottom, top]");
            finish.bottom = _palette.Resolve(ends[0]);
            finish.top = _palette.Resolve(ends[1]);
        }
        if (const auto glow = shape.Find("glow")) finish.glow = glow->InRange(0.0f, 1.0f);
        if (const auto gloss = shape.Find("gloss")) finish.gloss = gloss->InRange(0.0f, 1.0f);
        shape.Read("flat", finish.isFlat);
        return finish;
    }

    Palette _palette;
    int _depth;
};

} // namespace

// Replaces the whole draft, starting at depth 0 without palette overrides.
void ModelDraft::Read(const DataNode& model) {
    *this = ModelReader({}, 0).ReadModel(model);
}

} // namespace Platform
