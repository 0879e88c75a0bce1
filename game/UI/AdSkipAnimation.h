#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Tween/TweenAnimation.h"

namespace Korvale::Game {

/// The ticket that spins up on the screen when one is spent.
class AdSkipAnimation final : public Component {
public:
    Ref<TweenAnimation> ticketRotateTween;

    void ApplyAnimation();
    void HideAnimation();
};

} // namespace Korvale::Game
