/*
 * Registers the panel at creation, so that `OpenFPSButton` can find it at its first frame, and
 * hides it at the panel's own first frame.
 */
#include "framework/Packages/TalvaneCheats/FpsCounterMenu.h"

#include "framework/InterfaceBus/InterfaceBus.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Cheats {

void FpsCounterMenu::OnCreated() {
    Scenes::KeepAcrossLoads(Object());
    InterfaceBus<FpsCounterMenu>::Register(this);
}

void FpsCounterMenu::OnFirstFrame() {
    Object().SetActive(false);
}

} // namespace Korvale::Varnel::Cheats
