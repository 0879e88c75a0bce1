#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"

namespace Korvale::Game {

/// Lines its element up with another.
class UIPositionSet final : public Component {
public:
    Ref<RectTransform> target;

    /// Takes the target's height on the screen.
    void Test() {
        auto& own = Object().Get<RectTransform>();
        own.SetScreenPosition({own.ScreenPosition().x, target->ScreenPosition().y});
    }
};

/// Lifts the canvas beside it above the others of its order.
class UpdateTextSortOrder final : public Component {
private:
    void OnFirstFrame() override { ++Object().Get<Canvas>().sortOrder; }
};

} // namespace Korvale::Game
