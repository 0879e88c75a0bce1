#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/UI/ChristmasEventUI/ChristmasItemFrame.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Hands each frame of the events screen its gift.
class ChristmasItemUIGenerator final : public Component {
public:
    /// No more than the pass has gifts.
    std::vector<Ref<ChristmasItemFrame>> itemFrames;

private:
    void OnFirstFrame() override;
};

} // namespace Korvale::Game
