#pragma once

#include <string>

#include "platform/Scene/Component.h"
#include "platform/Services/Adverts/Mediation.h"
#include "publisher/ReportSubscriptions.h"

namespace PellodorSDK {

/// What the interstitial and the rewarded manager share: keeping one advert loaded, counting the loaded
/// ones, and retrying a failed load after a delay that doubles.
class MaxFullScreenAdManager {
public:
    virtual ~MaxFullScreenAdManager() = default;

    void OnEnable();
    void OnDisable() { _reports.Clear(); }

    int GetNumberOfLoadedAds() const { return numberOfLoadedAds; }

protected:
    /// `host` owns this manager and runs its delayed calls.
    MaxFullScreenAdManager(Component& host, AdFormat format, std::string adUnitIdentifier);

    void Load();
    bool IsReady() const;
    void Show();

    // Each ends the request being served, where the format says so. The next advert is then asked for.
    virtual void OnDisplayFailed() = 0;
    virtual void OnHidden() = 0;

    virtual void OnClicked() {}
    virtual void OnReceivedReward() {}

private:
    int AdType() const;
    void CountDown();

    void HandleLoaded();
    void HandleLoadFailed();
    void HandleDisplayed();
    void HandleDisplayFailed();
    void HandleHidden();

    Ref<Component> _hostComponent;
    AdFormat _format;
    std::string _adUnitIdentifier;
    /// Load failures in a row, counted only as far as they lengthen the delay.
    int _retryAttempt = 0;
    /// Never below 0: a display failure with nothing loaded would otherwise hide the next advert.
    int numberOfLoadedAds = 0;
    ReportSubscriptions _reports;
};

} // namespace PellodorSDK
