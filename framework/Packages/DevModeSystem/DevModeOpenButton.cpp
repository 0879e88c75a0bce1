/*
 * Each tap restarts a countdown that `OnFrame` runs down, and the count of taps falls back to 0
 * when the time is up.
 */
#include "framework/Packages/DevModeSystem/DevModeOpenButton.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Time/Time.h"

namespace Korvale::Varnel::DevModeSystem {

void DevModeOpenButton::OnHiddenButtonClicked() {
    if (!IsEnabled()) return;
    clickTimeCounter = interClickTimeout;
    // With the default of 5, taps one to four end here.
    if (++nClick < nClickToActivate) return;

    Log::Info("Activate hidden ui");
    hiddenUIToActivate->SetActive(true);
    // Makes the check at the top turn away further taps.
    SetEnabled(false);
}

void DevModeOpenButton::OnFirstFrame() {
    nClick = 0;
    hiddenUIToActivate->SetActive(false);
    clickTimeCounter = interClickTimeout;
}

void DevModeOpenButton::OnFrame() {
    clickTimeCounter -= Time::Delta();
    if (clickTimeCounter <= 0.0f) nClick = 0;
}

} // namespace Korvale::Varnel::DevModeSystem
