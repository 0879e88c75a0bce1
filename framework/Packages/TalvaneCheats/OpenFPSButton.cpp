/*
 * Holds the on/off state of the frame-rate panel and applies it through `Show` to the button's
 * look and the panel's object together, at the first frame and after each click.
 */
#include "framework/Packages/TalvaneCheats/OpenFPSButton.h"

#include "framework/InterfaceBus/InterfaceBus.h"

namespace Korvale::Varnel::Cheats {

void OpenFPSButton::OnClicked() {
    fpsMenuOn = !fpsMenuOn;
    Show();
}

void OpenFPSButton::OnCreated() {
    openFPSToggleButton = Object().Get<ToggleCheatButton>();
    openFPSToggleButton->button->onClick.Add(this, &OpenFPSButton::OnClicked);
}

void OpenFPSButton::OnFirstFrame() {
    // The lookup waits for the first frame because the panel registers itself at creation.
    fpsCounterMenu = InterfaceBus<FpsCounterMenu>::Get();
    Show();
}

void OpenFPSButton::Show() {
    openFPSToggleButton->SetDisplayValue(fpsMenuOn);
    fpsCounterMenu->Object().SetActive(fpsMenuOn);
}

} // namespace Korvale::Varnel::Cheats
