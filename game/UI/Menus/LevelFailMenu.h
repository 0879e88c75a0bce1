#pragma once

#include <vector>

#include "framework/MenuManagement/Menu.h"
#include "game/Prelude.h"
#include "platform/UI/Button.h"

namespace Korvale::Game::inline UI {

/// The screen of a lost level. It needs a `RewardedUI` on its object.
class LevelFailMenu final : public Menu<LevelFailMenu> {
public:
    std::vector<Ref<Button>> allRestartButtons;

    void OnToRestartButtonClicked();

    void OnOpen() override;
    void OnClose() override;
};

} // namespace Korvale::Game::inline UI
