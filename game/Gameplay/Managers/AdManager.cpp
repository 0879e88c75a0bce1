/*
 * Turns ready events into two flags, one for each kind of advert; nothing here sets them back to
 * false.
 */
#include "game/Gameplay/Managers/AdManager.h"

namespace Korvale::Game {

void AdManager::OnEnabled() {
    _subscriptions.Add(this, &AdManager::OnAdReady);
}

void AdManager::OnAdReady(Sender, const AdReadyEvent& event) {
    if (event.adType == AdReadyEvent::REWARDED_AD) isRewardedReady = true;
    if (event.adType == AdReadyEvent::INT_AD) isInterReady = true;
}

} // namespace Korvale::Game
