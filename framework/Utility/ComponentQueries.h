#pragma once

#include <functional>
#include <ranges>

#include "framework/Utility/SelectionUtilities.h"
#include "platform/Physics/Physics.h"
#include "platform/Physics/RigidBody.h"

/// Queries over sequences of scene objects, components or ray-cast hits, held by pointer or by `Ref`.
namespace Korvale::Varnel::Common::inline Utility::ComponentQueries {

inline SceneObject& ObjectOf(Ref<SceneObject> object) {
    return *object;
}
inline SceneObject& ObjectOf(Ref<Component> component) {
    return component->Object();
}
/// A hit counts as the object of the collider's rigid body, when it has one.
inline SceneObject& ObjectOf(const RaycastHit& hit) {
    const RigidBody* body = hit.collider->AttachedBody();
    return body ? body->Object() : hit.collider->Object();
}

/// Lazily, the first `T` on each element's object, or null.
template <class T, class Source>
auto SelectComponent(const Source& source) {
    return source |
           std::views::transform([](const auto& element) { return ObjectOf(element).template Find<T>(); });
}

template <class T, class Source>
T* FirstComponentOrDefault(const Source& source) {
    for (T* component : SelectComponent<T>(source)) {
        if (component) return component;
    }
    return nullptr;
}

/// Throws `std::logic_error` when there is none.
template <class T, class Source>
T& FirstComponent(const Source& source) {
    T* component = FirstComponentOrDefault<T>(source);
    if (!component) throw std::logic_error("Sequence contains no elements");
    return *component;
}

inline float SquaredDistance(Vector3 point, Vector3 reference) {
    return glm::dot(point - reference, point - reference);
}
inline float SquaredDistance(Ref<SceneObject> object, Vector3 reference) {
    return SquaredDistance(object->Position(), reference);
}

/// Over points or scene objects. Of equally distant ones, the last wins.
template <class Source>
auto SelectClosest(const Source& source, Vector3 reference) {
    const auto distance = [&](const auto& item) { return SquaredDistance(item, reference); };
    return SelectionUtilities::SelectFittest(source, distance, std::less<>());
}

template <class Source>
auto SelectFarthest(const Source& source, Vector3 reference) {
    const auto distance = [&](const auto& item) { return SquaredDistance(item, reference); };
    return SelectionUtilities::SelectFittest(source, distance, std::greater<>());
}

} // namespace Korvale::Varnel::Common::inline Utility::ComponentQueries
