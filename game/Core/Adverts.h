#pragma once

#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/EventChannel.h"
#include "framework/InterfaceBus/InterfaceBus.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "framework/Packages/TalvaneOpsSDK/IAdvertisement.h"
#include "game/Prelude.h"

namespace Korvale::Game {

/// Whether the advert service could serve a reward now, for an advert or a skip ticket.
inline bool HasRewardedAd() {
    IAdvertisement* adverts = InterfaceBus<IAdvertisement>::Get();
    return adverts && adverts->GetNumberOfAds(AdReadyEvent::REWARDED_AD) != 0;
}

/// The loaded adverts of that type, without skip tickets; -1 when nobody answers.
inline int AskLoadedAdCount(Sender sender, int adType) {
    AskLoadedAdCountEvent question(adType);
    EventBus<AskLoadedAdCountEvent>::Emit(sender, question);
    return question.numberOfLoadedAdsResult;
}

} // namespace Korvale::Game
