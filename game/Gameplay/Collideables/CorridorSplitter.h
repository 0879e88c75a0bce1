#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"

namespace Korvale::Game {

class PlayerRunController;

/// A divider down the middle of the track that holds the character on the side it came in on.
/// Anything that leaves it frees the character, so its layer must meet the character alone.
class CorridorSplitter final : public Component {
private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<PlayerRunController> _runnerController;
};

} // namespace Korvale::Game
