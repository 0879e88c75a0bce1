#pragma once

#include <string>

#include "framework/Packages/TalvaneOpsSDK/AnalyticsEvents.h"
#include "platform/Core/Ref.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// The figures about the player that go with every product-analytics event. Dates are UTC, as yyyy-MM-dd.
class UserGameplayStatistics final : public Referable {
public:
    static constexpr int ONE_MIN_IN_SECONDS = 60;

    std::string accountId = "0";
    /// The virtual level index, not plus one.
    int currentLevelNumber = 0;
    std::string appVersion = "1.0.0";
    int totalLevelAttempt = 0;
    std::string installDate;
    std::string networkStatus;
    int totalSessions = 0;
    std::string firstAppVersion;
    bool isEndGame = false;
    int nbActiveDays = 0;
    /// Whole minutes of scaled time.
    int activePlayTime = 0;
    bool firstSessionToday = false;
    /// Seconds towards the next minute.
    float oneMinuteCounter = 0.0f;

    /// Counts a session, and registers on the interface bus.
    void Load();
    void UnLoad();
    void Refresh();

    /// `inDict`, emptied first when asked, with the user properties set in it.
    ConfigurableEvent::Parameters ToDictionary(ConfigurableEvent::Parameters inDict = {},
                                               bool clearAll = false) const;

    void UpdateTime(float deltaTimeInSeconds);
    void OnLevelAttempt();
    void SetAccountId(std::string id);

    void LoadAccountId();
    static std::string LoadInstallDate();
    /// Counts a session whatever `increment` says.
    int GetTotalSessions(bool increment);
    void LoadFirstAppVersion();
    void LoadNbActiveDays();
    /// Whether the last session was today. Today then becomes the last session's date.
    static bool CheckLastSessionTime();
    static std::string CheckNetworkStatus();
};

} // namespace PellodorSDK
