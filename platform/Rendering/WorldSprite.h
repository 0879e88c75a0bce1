#pragma once

#include "platform/Rendering/Drawn.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/Tinted.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// A picture in the world, centred on its object and seen from its -z side.
class WorldSprite final : public Drawn<WorldSprite, Tinted> {
public:
    Sprite sprite;
    Vector2 size{1.0f, 1.0f};
    bool facesCamera = false;
};

} // namespace Platform
