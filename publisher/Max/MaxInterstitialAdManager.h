#pragma once

#include "publisher/Max/MaxFullScreenAdManager.h"

namespace PellodorSDK {

/// Serves interstitials.
class MaxInterstitialAdManager final : public MaxFullScreenAdManager {
public:
    MaxInterstitialAdManager(Component& host, std::string adUnitIdentifier)
        : MaxFullScreenAdManager(host, AdFormat::Interstitial, std::move(adUnitIdentifier)) {}

    void LoadInterstitial() { Load(); }
    /// `onEnd` runs once, at the first of a click, the advert's closing and a failure to display.
    void ShowInterstitialAd(Callback<> onEnd) {
        onInterstitialEndEvent = std::move(onEnd);
        Show();
    }

private:
    void OnDisplayFailed() override { End(); }
    void OnClicked() override { End(); }
    void OnHidden() override { End(); }

    void End() { Guarded(std::exchange(onInterstitialEndEvent, {})); }

    Callback<> onInterstitialEndEvent;
};

} // namespace PellodorSDK
