#pragma once

#include <string>

#include "framework/EventBus/Subscriptions.h"
#include "framework/GameParameters/GameParameterEvents.h"
#include "platform/Services/Adverts/Mediation.h"
#include "publisher/ReportSubscriptions.h"

namespace PellodorSDK {

/// Keeps the banner visible exactly while the game asks for it and its remote switch allows it.
class MaxBannerAdManager {
public:
    static constexpr const char* BANNER_SHOW_PARAMETER_NAME = "bannerWillShow";

    MaxBannerAdManager(std::string adUnitIdentifier, AdPosition bannerPosition)
        : _adUnitIdentifier(std::move(adUnitIdentifier)), _bannerPosition(bannerPosition) {}

    void OnEnable();
    void OnDisable();

    void ShowBanner();
    void HideBanner();
    void CheckBannerToBeShown() const;
    void InitBannerDueToParameterTable();
    /// Anything but an integer leaves the remote switch as it is.
    void OnBannerShowParameter(const AnyValue& value);
    void OnGameParameterChanged(Sender sender, const GameParamChangedEvent& e);

private:
    void CreateBanner();

    std::string _adUnitIdentifier;
    AdPosition _bannerPosition;
    bool bannerWillShowDueToRemote = true;
    bool bannerWillShowDueToCommand = false;
    Subscriptions _subscriptions;
    ReportSubscriptions _reports;
};

} // namespace PellodorSDK
