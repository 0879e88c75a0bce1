#pragma once

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Lets a barrier that is no `Obstacle` give way after some bumps, so that it holds nobody for ever.
class BumpCounter final : public Component {
public:
    int bumpsLeft = 3;
    Event<> onGiveWay;

    void Bump();
};

} // namespace Korvale::Game
