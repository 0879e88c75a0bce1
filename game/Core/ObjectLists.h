#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Switches the objects in list order, and passes over those that are gone.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

} // namespace Korvale::Game
