/*
 * Keeps a tree of named objects, each with a pose relative to its parent, and finds, moves and
 * copies them. World poses are cached: a setter changes the local pose and marks the subtree
 * stale, and a later read recomputes it from the parent's. Waking, changing parents and
 * destruction go through `Lifecycle`. The free functions at the end choose a parent and say what
 * to prepare before a new object wakes.
 */
#include "platform/Scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Core/TypeName.h"
#include "platform/Scene/Lifecycle.h"
#include "platform/Scene/SceneLoader.h"

namespace Platform {

namespace {

SceneObject& OrActiveRoot(SceneObject* parent) {
    return parent ? *parent : SceneLoader::ActiveRoot();
}

const Template& OriginOf(const SceneObject& original) {
    // A copy is built afresh from the template, so changes made to the original's components since
    // then do not carry over.
    if (!original.Origin()) {
        throw std::logic_error(
            fmt::format("\"{}\" cannot be copied: build it from a template", original.Name()));
    }
    return original.Origin();
}

void TakeOver(SceneObject& copy, const SceneObject& original) {
    // Just these two are taken from the original. The copy is still being built here, so
    // `SetActive` only stores the switch and wakes nothing.
    copy.SetLocalScale(original.LocalScale()).SetActive(original.IsActiveSelf());
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // The list owns its plain pointers, so deleting a child deletes its whole subtree in turn.
    for (SceneObject* child : _children) std::default_delete<SceneObject>()(child);
}

SceneObject& SceneObject::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

SceneObject& SceneObject::SetTag(std::string tag) {
    // Listed when it gets a tag after having none; changing one tag to another keeps the existing
    // entry.
    if (_tag.empty() && !tag.empty()) Lifecycle::Tagged(*this);
    _tag = std::move(tag);
    return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("A layer is a number from 0 to 31");
    _layer = layer;
    // Physics reads the layer with the pose.
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    // Below a sleeping parent this changes nothing yet, but the stored switch counts when the
    // parent wakes.
    Lifecycle::Refresh(*this);
    return *this;
}

SceneObject* SceneObject::Parent() const {
    // The scene's root stays hidden: a top-level object reports no parent although it has one.
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) {
        // Without a parent given, the object climbs to the top of its own tree, so it stays in its
        // scene even if another scene is active.
        parent = this;
        while (parent->_parent) parent = parent->_parent;
    }
    Lifecycle::Reparent(*this, *parent);
}

std::vector<Ref<SceneObject>> SceneObject::CopyOfChildren() const {
    return {_children.begin(), _children.end()};
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child at {}", _name, index));
    }
    return *_children[index];
}

SceneObject& SceneObject::Child(std::string_view path) const {
    SceneObject* child = FindChild(path);
    if (!child) throw std::out_of_range(fmt::format(R"("{}" has no child "{}")", _name, path));
    return *child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        // "Arm/Hand" looks for the child "Arm", then for "Hand" below it. The first child with the
        // right name decides; a later sibling of the same name is not tried.
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        // Depth first: a match deep below the first child wins over a direct child that comes
        // later.
        if (SceneObject* match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    // An object counts as within itself, which is how `Reparent` also refuses an object as its own
    // parent.
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts without the object itself, which has just been taken out. Of three siblings
    // two remain, so 9 is clamped to 2 and puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->_local.position = localPosition;
    return Lifecycle::Adopt(*this, std::move(child));
}

SceneObject& SceneObject::AddChild(const Template& recipe) {
    return Lifecycle::Spawn(recipe, *this, {});
}

SceneObject& SceneObject::SetLocalPosition(Vector3 position) {
    _local.position = position;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quaternion rotation) {
    _local.rotation = rotation;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vector3 scale) {
    _local.scale = scale;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetPosition(Vector3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetRotation(Quaternion rotation) {
    return SetLocalRotation(
        glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::Rotate(Vector3 degrees) {
    // Multiplied on the right, so the turn is about the object's own axes and not its parent's.
    SetLocalRotation(glm::normalize(_local.rotation * Euler(degrees)));
}

void SceneObject::LookAt(Vector3 point) {
    // At the object's own position there is no direction to look in, so the rotation stays.
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vector3 SceneObject::TransformPoint(Vector3 localPoint) const {
    const Pose& world = World();
    // Scale, then rotation, then position. With scale 2, no rotation and position x = 1, a local x
    // of 3 becomes 7.
    return world.position + world.rotation * (world.scale * localPoint);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    const Pose& world = World();
    // The steps of `TransformPoint` undone in reverse: a world x of 7 gives 7 - 1 = 6, and 6 / 2 =
    // 3.
    Vector3 point = glm::conjugate(world.rotation) * (worldPoint - world.position);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with zero scale is left undivided, so the result does not become infinite.
        if (std::isnormal(world.scale[axis])) point[axis] /= world.scale[axis];
    }
    return point;
}

Matrix4 SceneObject::LocalToWorld() const {
    const Pose& world = World();
    Matrix4 matrix = glm::mat4_cast(world.rotation);
    // Scaling the columns applies the scale before the rotation, in the same order as
    // `TransformPoint`.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world.scale[axis];
    matrix[3] = Vector4(world.position, 1.0f);
    return matrix;
}

Vector3 SceneObject::DrawOffset() const {
    // Offsets simply add up along the ancestors; their rotation and scale do not affect them.
    return _parent ? _drawOffset + _parent->DrawOffset() : _drawOffset;
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t interests) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Set only now, after construction, and before `Attached`, which reads it and may already send
    // `OnCreated`.
    attached._object = this;
    attached._interests = interests;
    // Lets `MarkMoved` skip the component list of an object where nobody overrides `OnMoved`.
    _hearsMoves |= attached.Wants(Component::Moved);
    Lifecycle::Attached(attached);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", _name, QualifiedTypeName(type)));
}

void SceneObject::RefreshWorld() const {
    _world = _local;
    if (_parent) {
        // This comes first because it goes through the parent's `World()`; the next two lines then
        // read the parent's cached pose directly.
        _world.position = _parent->TransformPoint(_local.position);
        _world.rotation = _parent->_world.rotation * _local.rotation;
        // Scales multiply axis by axis, so a rotated child of an unevenly scaled parent is not
        // sheared.
        _world.scale = _parent->_world.scale * _local.scale;
    }
    _isWorldStale = false;
}

// Everything below a stale object is stale too, so the walk can stop at one.
void SceneObject::MarkMoved() {
    // Ten moves between two reads therefore walk the subtree and send `OnMoved` once.
    if (_isWorldStale) return;
    _isWorldStale = true;
    for (SceneObject* child : _children) child->MarkMoved();
    if (!_hearsMoves) return;
    for (const auto& component : _components) {
        if (component->Wants(Component::Moved)) component->OnMoved();
    }
}

SceneObject& CreateObject(std::string name) {
    return SceneLoader::ActiveRoot().AddChild(std::move(name));
}

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    return OrActiveRoot(parent).AddChild(recipe);
}

SceneObject& Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, SceneObject* parent) {
    return Lifecycle::Spawn(recipe, OrActiveRoot(parent),
                            [&](SceneObject& copy) { copy.SetPosition(position).SetRotation(rotation); });
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Lifecycle::Spawn(OriginOf(original), OrActiveRoot(parent),
                            [&](SceneObject& copy) { TakeOver(copy, original); });
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent) {
    return Lifecycle::Spawn(OriginOf(original), OrActiveRoot(parent), [&](SceneObject& copy) {
        TakeOver(copy.SetPosition(position).SetRotation(rotation), original);
    });
}

void Destroy(SceneObject& object, float delay) {
    // Even with no delay the object lives on until `RunDueDestructions`, so a component may
    // destroy its own object in the middle of a method.
    Lifecycle::DestroyLater({object, [&object] { Lifecycle::Destroy(object); }}, delay);
}

void Destroy(Component& component, float delay) {
    Lifecycle::DestroyLater({component, [&component] { Lifecycle::Destroy(component); }}, delay);
}

void DestroyImmediate(SceneObject& object) {
    // The callbacks have run and handles are stale on return, but the memory stays until
    // `FreeDestroyed`.
    Lifecycle::Destroy(object);
}

void DestroyImmediate(Component& component) {
    Lifecycle::Destroy(component);
}

} // namespace Platform
