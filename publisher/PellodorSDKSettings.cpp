/*
 * Fills the settings of the outside services from one JSON resource. Load finds the resource by
 * its type name, and PellodorSDKSettings::Read hands each section to a struct whose own Read lists
 * the accepted keys before it reads them. A key therefore stands in the list as well as in the
 * line that reads it, and a new one needs both.
 */
#include "publisher/PellodorSDKSettings.h"

#include <limits>

#include "platform/Data/Assets.h"
#include "platform/Diagnostics/Log.h"

namespace PellodorSDK {

void AppsFlyerSettings::Read(const DataNode& node) {
    node.AllowOnly({"DevKey", "AppID", "GetConversionData", "IsDebug"});
    node.Read("DevKey", DevKey);
    node.Read("AppID", AppID);
    node.Read("GetConversionData", GetConversionData);
    node.Read("IsDebug", IsDebug);
}

void MaxSettings::Read(const DataNode& node) {
    node.AllowOnly({"SdkKey", "useTestAds", "INTAdUnitID", "RVAdUnitID", "BannerAdUnitID", "INTAdUnitIDIos",
                    "RVAdUnitIDIos", "BannerAdUnitIDIos", "BannerPosition", "EnableBannersRemoteConfig",
                    "InterstitialCooldownRemoteConfig", "InitialInterstitialCooldownRemoteConfig"});
    node.Read("SdkKey", SdkKey);
    node.Read("useTestAds", useTestAds);
    node.Read("INTAdUnitID", INTAdUnitID);
    node.Read("RVAdUnitID", RVAdUnitID);
    node.Read("BannerAdUnitID", BannerAdUnitID);
    node.Read("INTAdUnitIDIos", INTAdUnitIDIos);
    node.Read("RVAdUnitIDIos", RVAdUnitIDIos);
    node.Read("BannerAdUnitIDIos", BannerAdUnitIDIos);
    // Without the key the default, BottomCenter, stays.
    if (const auto position = node.Find("BannerPosition")) {
        BannerPosition = position->OneOf<AdPosition>(
            "banner position",
            {{"TopCenter", AdPosition::TopCenter}, {"BottomCenter", AdPosition::BottomCenter}});
    }
    node.Read("EnableBannersRemoteConfig", EnableBannersRemoteConfig);
    node.Read("InterstitialCooldownRemoteConfig", InterstitialCooldownRemoteConfig);
    node.Read("InitialInterstitialCooldownRemoteConfig", InitialInterstitialCooldownRemoteConfig);
}

void RemoteConfigSettings::Read(const DataNode& node) {
    node.AllowOnly({"CacheDuration", "Url"});
    // The range is checked while the number is still signed: a cast of -1 to unsigned would give
    // 4294967295 seconds, some 136 years. Without the key the default of 300 stays.
    if (const auto seconds = node.Find("CacheDuration")) {
        CacheDuration = static_cast<unsigned>(seconds->InRange(0, std::numeric_limits<int>::max()));
    }
    node.Read("Url", Url);
}

void AmplitudeSettings::Read(const DataNode& node) {
    node.AllowOnly({"APIKey", "ServerUrl"});
    node.Read("APIKey", APIKey);
    node.Read("ServerUrl", ServerUrl);
}

// When several resources are found, the first one counts. Only a DataError is turned into null
// here; other exceptions pass to the caller.
const PellodorSDKSettings* PellodorSDKSettings::Load() {
    try {
        const auto found = Assets::LoadResources<PellodorSDKSettings>(TypeName);
        if (!found.empty()) return found.front();
        Log::Error("There is no resource {}.json, so an outside service stays off", TypeName);
    } catch (const DataError& error) {
        Log::Error(error.what());
    }
    return nullptr;
}

void PellodorSDKSettings::Read(const DataNode& node) {
    // The type key is allowed although nothing here reads it, so a resource may state its type.
    node.AllowOnly({"type", "AppsFlyerSettings", "MaxSettings", "RemoteConfigSettings", "AmplitudeSettings"});
    node.Read("AppsFlyerSettings", m_AppsFlyerSettings);
    node.Read("MaxSettings", m_MaxSettings);
    node.Read("RemoteConfigSettings", m_RemoteConfigSettings);
    node.Read("AmplitudeSettings", m_AmplitudeSettings);
}

} // namespace PellodorSDK
