#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Shows the button that leads on from the success or the fail screen.
class RewardedUI final : public Component {
public:
    Ref<SceneObject> nextButton;
    Ref<SceneObject> oneTimePermanentWandUpgrade;
    int oneTimePermanentWandUpgradeLevel = 0;
    Ref<SceneObject> tripleShootUpgradePopUp;
    std::vector<Ref<SceneObject>> possibleRewardPanels;

    void HandleRewardedUI() { nextButton->SetActive(true); }
};

} // namespace Korvale::Game
