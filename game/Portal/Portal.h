#pragma once

#include "game/Prelude.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A pair of portals: whatever enters the first continues from the second.
class Portal final : public Component {
public:
    Ref<SceneObject> exitPortalTransform;
    Vector2 targetLimits{-4.5f, 4.5f};
    Vector2 exitPortalXY{0.0f};

    void Teleportation(Collider& teleportableObj);

private:
    void OnFirstFrame() override;
};

} // namespace Korvale::Game
