#pragma once

#include "game/Prelude.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

/// The "3/6" above a bottle.
class PotionHeader final : public Component {
public:
    Ref<TextLabel> _tmp;

    void Setup(int maxFill) { UpdateHeader(0, maxFill); }
    void UpdateHeader(int fill, int maxFill);
};

} // namespace Korvale::Game
