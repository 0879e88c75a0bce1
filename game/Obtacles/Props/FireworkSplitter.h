#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A battery that fires a rocket from each of its tubes, as often as it is set off.
class FireworkSplitter final : public Component {
public:
    Template fireworkTemplate;
    std::vector<Ref<SceneObject>> fireworkParents;
    float speedOfFireworks = 50.0f;

    void TriggerFireworks();

private:
    bool isFireTriggeredBefore = false;
};

} // namespace Korvale::Game
