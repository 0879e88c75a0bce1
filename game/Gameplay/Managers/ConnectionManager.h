#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Shows a notice while a level that began offline still has no network.
class ConnectionManager final : public Component {
public:
    Ref<SceneObject> connectionErrorPanel;

private:
    void OnFirstFrame() override;

    bool CheckConnection();
};

} // namespace Korvale::Game
