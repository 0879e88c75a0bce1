#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game::TransformObjectExtension {

using ObjectList = std::vector<Ref<SceneObject>>;

/// `childrenList` with the direct children of that tag appended; none for an object without children.
std::optional<ObjectList> GetChildrenWithTag(const SceneObject& transform, std::string_view tag,
                                             ObjectList childrenList = {});

/// Sorts in place, nearest first.
ObjectList& SortByDistance(ObjectList& transforms, Vector3 referencePosition);

ObjectList ToTransformList(std::span<SceneObject* const> objects);

} // namespace Korvale::Game::TransformObjectExtension
