#pragma once

#include "publisher/Max/MaxFullScreenAdManager.h"

namespace PellodorSDK {

/// Serves rewarded adverts, one request at a time.
class MaxRevardedAdManager final : public MaxFullScreenAdManager {
public:
    MaxRevardedAdManager(Component& host, std::string adUnitIdentifier)
        : MaxFullScreenAdManager(host, AdFormat::Rewarded, std::move(adUnitIdentifier)) {}

    void LoadRewarded() { Load(); }
    /// Exactly one of the callbacks runs, unless another request is pending: then none does.
    void ShowRewardedAd(Callback<> giveRewardAction, Callback<> cancelRewardAction,
                        Callback<int> adFailedAction);

    // Each calls the pending callback of its kind and ends the request, also when that throws.
    void GiveReward();
    void CancelReward();
    void SendRewardFailed(int failCode);

    void ResetActions();

private:
    void OnDisplayFailed() override;
    void OnReceivedReward() override;
    void OnHidden() override;

    Callback<> _giveRewardAction;
    Callback<> _cancelRewardAction;
    Callback<int> _rewardedFailedAction;
    /// Stays true when the asker is destroyed while its advert is on screen.
    bool _isPending = false;
};

} // namespace PellodorSDK
