#pragma once

#include "platform/Rendering/Drawn.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"

namespace Platform {

/// Text in the world, read from its object's -z side.
class WorldText final : public Drawn<WorldText, TextLabel> {
public:
    bool facesCamera = false;
    /// Nothing in the world hides it.
    bool isOnTop = false;
    /// Above 0, longer text shrinks to this width.
    float maxWidth = 0.0f;
};

} // namespace Platform
