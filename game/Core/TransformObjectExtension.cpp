/*
 * Builds, filters and orders lists of scene objects for callers that work with `ObjectList`.
 */
#include "game/Core/TransformObjectExtension.h"

#include <algorithm>

namespace Korvale::Game::TransformObjectExtension {

std::optional<ObjectList> GetChildrenWithTag(const SceneObject& transform, std::string_view tag,
                                             ObjectList childrenList) {
    // A childless object gives none even when `childrenList` came in filled; children that all
    // lack the tag give the list back unchanged.
    if (transform.ChildCount() == 0) return std::nullopt;
    for (SceneObject* child : transform.Children()) {
        if (child->HasTag(tag)) childrenList.emplace_back(child);
    }
    return childrenList;
}

ObjectList& SortByDistance(ObjectList& transforms, Vector3 referencePosition) {
    // Stable, so objects at the same distance keep their relative order.
    std::ranges::stable_sort(transforms, {}, [referencePosition](const Ref<SceneObject>& object) {
        return glm::distance(object->Position(), referencePosition);
    });
    return transforms;
}

ObjectList ToTransformList(std::span<SceneObject* const> objects) {
    return {objects.begin(), objects.end()};
}

} // namespace Korvale::Game::TransformObjectExtension
