/*
 * Declares the bus listener that feeds the attribution client, which is set up on the first frame
 * from the settings group returned by Settings().
 */
#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "publisher/BaseIntegrasion.h"

namespace PellodorSDK {

/// Sends won levels, shown adverts and their revenue to the attribution service.
class AppsFlyerIntegration final : public BaseIntegrasion {
public:
    // May return null, so check the result before use, as OnFirstFrame does.
    const AppsFlyerSettings* Settings() { return SettingsGroup(&PellodorSDKSettings::m_AppsFlyerSettings); }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void OnAdRevenue(Sender sender, const AdRevenueEvent& e);
    void OnAdShown(Sender sender, const AdShownEvent& e);
    // Subscribed like the others but sends nothing: only the end of a won level is reported.
    void OnLevelStart(Sender /*sender*/, const LevelStartEvent& /*e*/) {}
    void OnLevelCompleted(Sender sender, const LevelCompletedEvent& e);

    // Filled in OnEnabled and cleared in OnDisabled, so events reach this object only while it is
    // enabled.
    Subscriptions _subscriptions;
};

} // namespace PellodorSDK
