#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Drifts a page's pattern down and to the left, again and again.
class Scrollbackground final : public Component {
public:
    Ref<SceneObject> mosaique;
    float speed = 0.001f;
    /// In thousands of frames.
    float lerpDuration = 3.0f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Vector2 startpos;
    Vector2 destination;
    float timeElapsed = 0.0f;
};

} // namespace Korvale::Game
