#pragma once

#include "framework/EventBus/EventChannel.h"
#include "framework/EventBus/Subscriptions.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "game/Prelude.h"
#include "platform/Scene/Singleton.h"

namespace Korvale::Game {

/// Notes which kinds of advert have finished loading during this level.
class AdManager final : public SceneSingleton<AdManager> {
public:
    bool isInterReady = false;
    bool isRewardedReady = false;

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnAdReady(Sender sender, const AdReadyEvent& event);

    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
