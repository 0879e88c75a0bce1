#pragma once

#include <string>

#include "platform/Core/Color.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// The style of a number that pops up in the world, rises and fades.
struct FloatingNumber {
    std::string prefix = "+";
    Color color = kWhite;
    float fontSize = 1.0f;
    float lifetime = 0.9f;
    float rise = 1.5f;

    /// With `follow`, the number moves along with that object.
    void Spawn(Vector3 position, float value, SceneObject* follow = nullptr) const;
};

} // namespace Platform
