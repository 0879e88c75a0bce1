#pragma once

#include "framework/Packages/TalvaneCheats/FpsCounterMenu.h"
#include "framework/Packages/TalvaneCheats/ToggleCheatButton.h"

namespace Korvale::Varnel::Cheats {

/// The cheat menu's switch for the frame-rate panel, beside a `ToggleCheatButton`.
class OpenFPSButton final : public Component {
public:
    bool fpsMenuOn = false;

    void OnClicked();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Show();

    Ref<ToggleCheatButton> openFPSToggleButton;
    Ref<FpsCounterMenu> fpsCounterMenu;
};

} // namespace Korvale::Varnel::Cheats
