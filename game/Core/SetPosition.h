#pragma once

#include "game/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Holds its object in place on every axis that is not free.
class SetPosition final : public Component {
public:
    Vector3 lockedPos{0.0f};
    bool isXFree = false;
    bool isYFree = false;
    bool isZFree = false;

private:
    void OnFrame() override;
};

} // namespace Korvale::Game
