#pragma once

#include "game/Prelude.h"
#include "platform/Rendering/MeshRenderer.h"

namespace Korvale::Game {

/// Scrolls the pattern on its object's mesh.
class MaterialOffsetMover final : public Component {
public:
    float offsetMoveSpeed = 0.0f;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<MeshRenderer> _renderer;
};

} // namespace Korvale::Game
