#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "publisher/BaseIntegrasion.h"
#include "publisher/Firebase/FirebaseIntegrationListener.h"
#include "publisher/ReportSubscriptions.h"

namespace PellodorSDK {

/// Sends levels, advert impressions and every `ConfigurableEvent` to platform analytics. What happens before
/// the dependency check has passed is not sent.
class FirebaseAnalyticsIntegration final : public BaseIntegrasion, public FirebaseIntegrationListener {
public:
    bool dependenciesFixed = false;

    void OnDependenciesChecked() override;
    void SubscribeEvents();
    static void ProcessConfigurableEvent(const ConfigurableEvent& e);

private:
    void OnDisabled() override;

    void OnConfigurableEvent(Sender sender, const ConfigurableEvent& e);
    void OnLevelStartAnalytics(Sender sender, const LevelStartEvent& e);
    void OnLevelCompletedAnalytics(Sender sender, const LevelCompletedEvent& e);
    void OnAdRevenuePaidEvent(const AdInfo& impressionData);

    Subscriptions _subscriptions;
    ReportSubscriptions _reports;
};

} // namespace PellodorSDK
