#pragma once

#include <memory>
#include <string>

#include "framework/EventBus/Subscriptions.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "framework/Packages/TalvaneCheats/CommandEvent.h"
#include "game/Events/WandEvents.h"
#include "publisher/Amplitude/UserGameplayStatistics.h"
#include "publisher/BaseIntegrasion.h"

namespace PellodorSDK {

/// Sends sessions, levels and every `ConfigurableEvent` to product analytics, with the player's statistics.
/// It hears the commands "ampDebug on|off" and "ampId ID".
class AmplitudeIntegration final : public BaseIntegrasion {
public:
    const AmplitudeSettings* Settings() { return SettingsGroup(&PellodorSDKSettings::m_AmplitudeSettings); }

    void SendAmplitudeEvent(const std::string& title, const ConfigurableEvent::Parameters& parameters = {},
                            bool printDebugAnywaysOn = false);
    void SendSessionStartEvent();
    void SendSessionEndEvent();

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDisabled() override;

    void OnLevelStart(Sender sender, const LevelStartEvent& e);
    void OnLevelCompleted(Sender sender, const LevelCompletedEvent& e);
    void OnConfigurableEvent(Sender sender, const ConfigurableEvent& e);
    void OnWandChanged(Sender sender, const ChangeWandEvent& e);
    void OnWandEvolved(Sender sender, const EvolvedEvent& e);
    void OnCommand(Sender sender, const CommandEvent& e);

    /// Starts the client and loads the statistics at the first call: an event may come before the first
    /// frame.
    UserGameplayStatistics& Statistics();

    bool debugOn = false;
    std::unique_ptr<UserGameplayStatistics> userStatistics;
    std::string wandName = "starting_wand";
    /// Scaled seconds.
    double sessionTimeInSeconds = 0.0;
    bool _isClientStarted = false;
    Subscriptions _subscriptions;
};

} // namespace PellodorSDK
