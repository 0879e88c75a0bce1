#pragma once

#include <string>
#include <vector>

#include "platform/Services/Remote/RemoteConfig.h"
#include "publisher/BaseIntegrasion.h"
#include "publisher/Firebase/FirebaseIntegrationListener.h"
#include "publisher/ReportSubscriptions.h"

namespace PellodorSDK {

/// Fills the game parameters from remote configuration, at the start and whenever the service has news.
/// The steps in between run on workers, where they only log and call the client.
class FirebaseRemoteConfigIntegration final : public BaseIntegrasion, public FirebaseIntegrationListener {
public:
    /// Each is the name of a game parameter and of its remote value.
    std::vector<std::string> remoteConfigParameterNames;

    const RemoteConfigSettings* Settings() {
        return SettingsGroup(&PellodorSDKSettings::m_RemoteConfigSettings);
    }

    void OnDependenciesChecked() override { InitRemoteConfig(); }
    void InitRemoteConfig();
    void ConfigUpdateListenerEventHandler(const ConfigUpdate& update);

    static void GetValues(const std::vector<std::string>& paramNames);
    /// A value that is missing, or is not one of the parameter's type and range, changes nothing.
    static void WriteToParameterTable(const std::string& parameterName, const RemoteValue& configValue);

private:
    void OnDestroyed() override { _reports.Clear(); }

    void OnRemoteDataLoaded() const;

    ReportSubscriptions _reports;
};

} // namespace PellodorSDK
