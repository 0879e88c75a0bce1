#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Core/Ref.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Layer.h"
#include "platform/Scene/Template.h"

namespace Platform {

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a transform, components and children.
class SceneObject final : public Referable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    SceneObject& SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    SceneObject& SetTag(std::string tag);
    /// Children do not inherit it.
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);
    /// The template that built this object, if one did.
    const Template& Origin() const { return _origin; }

    // Activity

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isAwake; }
    /// Waking a subtree creates all its components and then enables them, in hierarchy order.
    SceneObject& SetActive(bool isActive);

    // Hierarchy

    /// Null for an object at the top of its scene.
    SceneObject* Parent() const;
    /// Keeps the world pose. Null moves the object to the top of its scene.
    void SetParent(SceneObject* parent);
    /// Good until the children change; walk `CopyOfChildren` when they may.
    std::span<SceneObject* const> Children() const { return _children; }
    std::vector<Ref<SceneObject>> CopyOfChildren() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// Follows a path of names such as "Body/Head". `Child` throws where `FindChild` gives null.
    SceneObject& Child(std::string_view path) const;
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, in hierarchy order.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    SceneObject& AddChild(std::string name, Vector3 localPosition = {});
    /// A child built by a template, which it remembers, so that it can be copied.
    SceneObject& AddChild(const Template& recipe);

    // Transform

    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_local.rotation); }
    Vector3 LocalScale() const { return _local.scale; }
    SceneObject& SetLocalPosition(Vector3 position);
    SceneObject& SetLocalRotation(Quaternion rotation);
    SceneObject& SetLocalEulerAngles(Vector3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vector3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down; nothing is ever sheared.
    Vector3 WorldScale() const { return World().scale; }
    SceneObject& SetPosition(Vector3 position);
    SceneObject& SetRotation(Quaternion rotation);
    SceneObject& SetEulerAngles(Vector3 degrees) { return SetRotation(Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    /// Moves in world space.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees);
    void LookAt(Vector3 point);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Matrix4 LocalToWorld() const;

    /// Shifts where this object and its children are drawn; physics shows bodies between steps with it.
    void SetDrawOffset(Vector3 offset) { _drawOffset = offset; }
    /// The sum of this object's offset and its ancestors'.
    Vector3 DrawOffset() const;
    Vector3 DrawnPosition() const { return Position() + DrawOffset(); }

    // Components

    /// On an object that is already awake the component is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::InterestsOf<T>());
        return added;
    }

    /// The first component that is a `T`, which may be an interface, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// Like `Find`, but null while that component is switched off.
    template <class T>
    T* FindEnabled() const {
        T* match = Find<T>();
        return match && match->IsEnabled() ? match : nullptr;
    }
    /// Like `Find`, but throws `std::logic_error` when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    bool Has() const {
        return Find<T>() != nullptr;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* FindInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* match = object->Find<T>()) return match;
        }
        return nullptr;
    }

    /// Searches this object, then its descendants in hierarchy order.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = Find<T>()) return match;
        for (const SceneObject* child : _children) {
            if (!child->IsSearched(inactive)) continue;
            if (T* match = child->FindInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        ForEachInSubtree(inactive, [&](const SceneObject& object) { object.Collect(matches); });
        return matches;
    }

    /// Visits this object, then its descendants in hierarchy order. The visit must not change the hierarchy.
    template <class Visit>
    void ForEachInSubtree(Inactive inactive, Visit&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : _children) {
            if (child->IsSearched(inactive)) child->ForEachInSubtree(inactive, visit);
        }
    }

private:
    friend class Lifecycle;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1.0f};
    };

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            // Each type has one type_info in a statically linked program, so no names need comparing.
            return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) matches.push_back(match);
        }
    }

    bool IsSearched(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }
    void Attach(std::unique_ptr<Component> component, std::uint8_t interests);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    const Pose& World() const {
        if (_isWorldStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    std::string _name;
    std::string _tag;
    Template _origin;
    SceneObject* _parent = nullptr;
    /// Owned: the destructor frees them.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _local;
    mutable Pose _world;
    Vector3 _drawOffset;
    int _layer = 0;
    mutable bool _isWorldStale = true;
    bool _isActiveSelf = true;
    bool _isAwake = false;
    bool _isSceneRoot = false;
    bool _isBeingBuilt = false;
    bool _isDying = false;
    bool _hearsMoves = false;
};

/// An empty, active object at the top of the active scene.
SceneObject& CreateObject(std::string name);

/// Builds a template and wakes it, under `parent` or at the top of the active scene. The first form keeps
/// the local pose that the template gives; the second sets a world pose before anything wakes.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& recipe, Vector3 position, Quaternion rotation = {},
                         SceneObject* parent = nullptr);

/// Copies an object by running the template that built it again. The copy takes over its local scale and
/// whether it is active, and nothing else that has changed since.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation = {},
                         SceneObject* parent = nullptr);

/// Takes effect at the end of the frame, or of the first frame after `delay` scaled seconds.
void Destroy(SceneObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
/// Takes effect at once; the memory stays valid until the end of the frame.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

} // namespace Platform
