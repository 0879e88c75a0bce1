#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "framework/Utility/ListUtility.h"
#include "platform/Rendering/Tinted.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

void SetColorAlpha(Tinted& image, float alpha);

// Transforms

void SetLocalPosX(SceneObject& transform, float value);
void SetLocalPosY(SceneObject& transform, float value);
void SetLocalPosZ(SceneObject& transform, float value);
void SetWorldPosX(SceneObject& transform, float value);
void SetWorldPosY(SceneObject& transform, float value);
void SetWorldPosZ(SceneObject& transform, float value);
void SetPose(SceneObject& transform, const Pose& pose);
void ResetWorldPosRot(SceneObject& transform);
void ResetLocalPosRot(SceneObject& transform);

void MoveLocalXTowardsZero(SceneObject& transform, float delta);
void MoveLocalYTowardsZero(SceneObject& transform, float delta);
void MoveLocalZTowardsZero(SceneObject& transform, float delta);

/// Each goes `t` of the way, limited to 0..1, and returns the new value.
Vector3 LerpPosition(SceneObject& transform, Vector3 target, float t);
Vector3 LerpLocalPosition(SceneObject& transform, Vector3 target, float t);
Vector3 LerpLocalScale(SceneObject& transform, Vector3 target, float t);
Quaternion SlerpRotation(SceneObject& transform, Quaternion target, float t);
Quaternion SlerpLocalRotation(SceneObject& transform, Quaternion target, float t);

// Things that may be missing or destroyed

SceneObject* MaybeSceneObject(Ref<Component> component);
/// An object is its own transform.
SceneObject* MaybeTransform(Ref<Component> component);
SceneObject* MaybeTransform(Ref<SceneObject> object);

template <class TComp, class Holder>
TComp* MaybeGetComponent(const Holder& holder) {
    const SceneObject* object = MaybeTransform(holder);
    return object ? object->Find<TComp>() : nullptr;
}

/// A component type chosen at run time. Like a type given to a template, it stands for its derived types too.
class ComponentType {
public:
    template <std::derived_from<Component> T>
    static ComponentType Of() {
        return ComponentType([](const Component& component) {
            if constexpr (std::same_as<T, Component>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&component) != nullptr;
            }
        });
    }

    bool IsTypeOf(const Component& component) const { return _isTypeOf(component); }

private:
    explicit ComponentType(bool (*isTypeOf)(const Component&)) : _isTypeOf(isTypeOf) {}

    bool (*_isTypeOf)(const Component&);
};

Component* MaybeGetComponent(Ref<SceneObject> object, const ComponentType& type);
Component* MaybeGetComponent(Ref<Component> component, const ComponentType& type);

template <class TIn, class Getter, class TOut>
TOut Maybe(const Ref<TIn>& object, Getter getter, TOut defaultVal) {
    return object ? TOut(std::invoke(getter, *object)) : defaultVal;
}

// Routines. A job knows its host, so stopping one needs no other.

Job StartRoutineIn(Routine routine, Component& host);
void StopRoutineIn(Job handle, Component& host);
/// Runs on across scene loads.
Job StartRoutineInGlobalSurrogate(Routine routine);
void StopRoutineInGlobalSurrogate(Job handle);
/// Ends with the active scene.
Job StartRoutineInSceneSurrogate(Routine routine);
void StopRoutineInSceneSurrogate(Job handle);

// Searches

/// Among all descendants, inactive ones too, in hierarchy order.
std::vector<SceneObject*> GetChildsWithTag(const SceneObject& parent, std::string_view tag);
std::vector<SceneObject*> GetChildsWithLayer(const SceneObject& parent, int layer);

/// On the component's object and its active descendants. The result is not in hierarchy order.
template <class T, class Predicate>
std::vector<T*> GetComponentsInChildrenWhere(const Component& component, Predicate matches) {
    std::vector<T*> found = component.Object().FindAllInChildren<T>();
    for (int i = 0; i < std::ssize(found);) {
        if (matches(found[i]->Object())) {
            ++i;
        } else {
            ListUtility::RemoveAtFast(found, i);
        }
    }
    return found;
}

template <class T>
std::vector<T*> GetComponentsInChildrenWithTag(const Component& component, std::string_view tag) {
    return GetComponentsInChildrenWhere<T>(component,
                                           [&](const SceneObject& object) { return object.HasTag(tag); });
}

template <class T>
std::vector<T*> GetComponentsInChildrenWithLayer(const Component& component, int layer) {
    return GetComponentsInChildrenWhere<T>(
        component, [&](const SceneObject& object) { return object.Layer() == layer; });
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
