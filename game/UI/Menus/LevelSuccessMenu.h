#pragma once

#include <vector>

#include "framework/MenuManagement/Menu.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Button.h"

namespace Korvale::Game::inline UI {

/// The screen of a won level. It needs a `RewardedUI` on its object.
class LevelSuccessMenu final : public Menu<LevelSuccessMenu> {
public:
    /// The first is hidden on opening, since the multiplier's own buttons lead on.
    std::vector<Ref<Button>> toNextLevelButtons;
    Ref<SceneObject> multiplierMenu;

    void OnToNextLevelButtonClicked();

    void OnOpen() override;
    void OnClose() override;
};

} // namespace Korvale::Game::inline UI
