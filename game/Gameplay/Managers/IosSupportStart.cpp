/*
 * Keeps the component on the interface bus while it is enabled, and ends the wait for consent when
 * focus returns.
 */
#include "game/Gameplay/Managers/IosSupportStart.h"

#include "framework/InterfaceBus/InterfaceBus.h"

namespace Korvale::Game {

void IosSupportStart::OnEnabled() {
    InterfaceBus<IosSupportStart>::Register(*this);
}

void IosSupportStart::OnFocusChanged(bool hasFocus) {
    if (hasFocus) waitingForUserATTConsent = false;
}

void IosSupportStart::OnDisabled() {
    InterfaceBus<IosSupportStart>::Remove(*this);
}

} // namespace Korvale::Game
