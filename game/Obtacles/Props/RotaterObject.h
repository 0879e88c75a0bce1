#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A carousel: its children circle it at even spaces, always facing the same way.
class RotaterObject final : public Component {
public:
    struct ChildWithIndex {
        int index = 0;
        Ref<SceneObject> transform;
    };

    /// Turns on the spot, so it must not be one of the children.
    Ref<SceneObject> platform;
    /// Degrees a second.
    float platformRotationSpeed = 10.0f;
    float rotationSpeed = 30.0f;
    float radius = 3.0f;
    std::vector<ChildWithIndex> ChildWithIndices;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Korvale::Game
