#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

/// Writes the level's number into the label on its object.
class LevelUI final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace Korvale::Game
