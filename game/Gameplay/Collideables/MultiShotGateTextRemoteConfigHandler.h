#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Shows or hides the texts about multiple shots, as the game parameters say.
class MultiShotGateTextRemoteConfigHandler final : public Component {
public:
    std::vector<Ref<SceneObject>> objectsToHandleWithRemoteConfig;

    void HandleObjects(bool active);

private:
    void OnFirstFrame() override;
};

} // namespace Korvale::Game
