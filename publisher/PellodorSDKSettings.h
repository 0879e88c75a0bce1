#pragma once

#include <string>

#include "platform/Services/Adverts/Mediation.h"
#include "publisher/Firebase/RemoteConfig/TypedRemoteConfigs.h"

namespace PellodorSDK {

struct AppsFlyerSettings {
    std::string DevKey;
    std::string AppID;
    bool GetConversionData = false;
    bool IsDebug = false;

    void Read(const DataNode& node);
};

struct MaxSettings {
    std::string SdkKey;
    bool useTestAds = false;
    std::string INTAdUnitID;
    std::string RVAdUnitID;
    std::string BannerAdUnitID;
    std::string INTAdUnitIDIos;
    std::string RVAdUnitIDIos;
    std::string BannerAdUnitIDIos;
    AdPosition BannerPosition = AdPosition::BottomCenter;
    BooleanRemoteConfig EnableBannersRemoteConfig;
    IntegerRemoteConfig InterstitialCooldownRemoteConfig;
    IntegerRemoteConfig InitialInterstitialCooldownRemoteConfig;

    void Read(const DataNode& node);
};

struct RemoteConfigSettings {
    /// Seconds for which the first fetch accepts cached values.
    unsigned CacheDuration = 300;
    /// A file, http or https URL, or a path below the shipped data.
    std::string Url;

    void Read(const DataNode& node);
};

struct AmplitudeSettings {
    std::string APIKey;
    std::string ServerUrl;

    void Read(const DataNode& node);
};

/// The keys, ids and addresses of the outside services.
class PellodorSDKSettings {
public:
    static constexpr const char* TypeName = "PellodorSDKSettings";

    AppsFlyerSettings m_AppsFlyerSettings;
    MaxSettings m_MaxSettings;
    RemoteConfigSettings m_RemoteConfigSettings;
    AmplitudeSettings m_AmplitudeSettings;

    /// Null, with an error in the log, when the resource is missing or broken.
    static const PellodorSDKSettings* Load();

    void Read(const DataNode& node);
};

} // namespace PellodorSDK
