#pragma once

#include "framework/MenuManagement/Menu.h"
#include "game/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game::inline UI {

/// The start screen.
class LevelStartMenu final : public Menu<LevelStartMenu> {
public:
    Ref<SceneObject> navBar;
    /// The level number from which the bottom bar shows.
    int showNavBarLv = 4;

private:
    void OnEnabled() override;
};

} // namespace Korvale::Game::inline UI
