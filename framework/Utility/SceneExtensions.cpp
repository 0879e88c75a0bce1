#include "framework/Utility/SceneExtensions.h"

#include "framework/Utility/ComponentSurrogates.h"
#include "framework/Utility/ValueExtensions.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {
namespace {

template <class Predicate>
std::vector<SceneObject*> DescendantsWhere(const SceneObject& parent, Predicate matches) {
    std::vector<SceneObject*> found;
    parent.ForEachInSubtree(Inactive::Include, [&](SceneObject& object) {
        if (&object != &parent && matches(object)) found.push_back(&object);
    });
    return found;
}

} // namespace

void SetColorAlpha(Tinted& image, float alpha) {
    image.color.a = alpha;
}

void SetLocalPosX(SceneObject& transform, float value) {
    transform.SetLocalPosition(WithX(transform.LocalPosition(), value));
}

void SetLocalPosY(SceneObject& transform, float value) {
    transform.SetLocalPosition(WithY(transform.LocalPosition(), value));
}

void SetLocalPosZ(SceneObject& transform, float value) {
    transform.SetLocalPosition(WithZ(transform.LocalPosition(), value));
}

void SetWorldPosX(SceneObject& transform, float value) {
    transform.SetPosition(WithX(transform.Position(), value));
}

void SetWorldPosY(SceneObject& transform, float value) {
    transform.SetPosition(WithY(transform.Position(), value));
}

void SetWorldPosZ(SceneObject& transform, float value) {
    transform.SetPosition(WithZ(transform.Position(), value));
}

void SetPose(SceneObject& transform, const Pose& pose) {
    transform.SetPosition(pose.position).SetRotation(pose.rotation);
}

void ResetWorldPosRot(SceneObject& transform) {
    SetPose(transform, {});
}

void ResetLocalPosRot(SceneObject& transform) {
    transform.SetLocalPosition({}).SetLocalRotation({});
}

void MoveLocalXTowardsZero(SceneObject& transform, float delta) {
    SetLocalPosX(transform, MoveTowardsZero(transform.LocalPosition().x, delta));
}

void MoveLocalYTowardsZero(SceneObject& transform, float delta) {
    SetLocalPosY(transform, MoveTowardsZero(transform.LocalPosition().y, delta));
}

void MoveLocalZTowardsZero(SceneObject& transform, float delta) {
    SetLocalPosZ(transform, MoveTowardsZero(transform.LocalPosition().z, delta));
}

Vector3 LerpPosition(SceneObject& transform, Vector3 target, float t) {
    return transform.SetPosition(Lerp(transform.Position(), target, t)).Position();
}

Vector3 LerpLocalPosition(SceneObject& transform, Vector3 target, float t) {
    return transform.SetLocalPosition(Lerp(transform.LocalPosition(), target, t)).LocalPosition();
}

Vector3 LerpLocalScale(SceneObject& transform, Vector3 target, float t) {
    return transform.SetLocalScale(Lerp(transform.LocalScale(), target, t)).LocalScale();
}

Quaternion SlerpRotation(SceneObject& transform, Quaternion target, float t) {
    return transform.SetRotation(glm::slerp(transform.Rotation(), target, Clamp01(t))).Rotation();
}

Quaternion SlerpLocalRotation(SceneObject& transform, Quaternion target, float t) {
    return transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), target, Clamp01(t)))
        .LocalRotation();
}

SceneObject* MaybeSceneObject(Ref<Component> component) {
    return component ? &component->Object() : nullptr;
}

SceneObject* MaybeTransform(Ref<Component> component) {
    return MaybeSceneObject(component);
}

SceneObject* MaybeTransform(Ref<SceneObject> object) {
    return object.Get();
}

Component* MaybeGetComponent(Ref<SceneObject> object, const ComponentType& type) {
    if (!object) return nullptr;
    for (Component* component : object->FindAll<Component>()) {
        if (type.IsTypeOf(*component)) return component;
    }
    return nullptr;
}

Component* MaybeGetComponent(Ref<Component> component, const ComponentType& type) {
    return MaybeGetComponent(MaybeSceneObject(component), type);
}

Job StartRoutineIn(Routine routine, Component& host) {
    return host.StartRoutine(std::move(routine));
}

void StopRoutineIn(Job handle, Component& /*host*/) {
    handle.Stop();
}

Job StartRoutineInGlobalSurrogate(Routine routine) {
    return StartRoutineIn(std::move(routine), GlobalComponentSurrogate::Instance());
}

void StopRoutineInGlobalSurrogate(Job handle) {
    handle.Stop();
}

Job StartRoutineInSceneSurrogate(Routine routine) {
    return StartRoutineIn(std::move(routine), SceneComponentSurrogate::Instance());
}

void StopRoutineInSceneSurrogate(Job handle) {
    handle.Stop();
}

std::vector<SceneObject*> GetChildsWithTag(const SceneObject& parent, std::string_view tag) {
    return DescendantsWhere(parent, [&](const SceneObject& object) { return object.HasTag(tag); });
}

std::vector<SceneObject*> GetChildsWithLayer(const SceneObject& parent, int layer) {
    return DescendantsWhere(parent, [&](const SceneObject& object) { return object.Layer() == layer; });
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
