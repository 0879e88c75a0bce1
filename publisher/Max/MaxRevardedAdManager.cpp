/*
 * Carries a rewarded request from its three callbacks to one outcome. ShowRewardedAd stores the
 * callbacks, then either fails at once or shows the advert. What happens to the advert arrives in
 * the On... overrides, which pass it to the matching outcome method; that one runs its callback
 * and clears the request, so that the next can be taken.
 */
#include "publisher/Max/MaxRevardedAdManager.h"

#include "framework/Packages/TalvaneOpsSDK/AdEvents.h"
#include "platform/Diagnostics/Log.h"

namespace PellodorSDK {

void MaxRevardedAdManager::ShowRewardedAd(Callback<> giveRewardAction, Callback<> cancelRewardAction,
                                          Callback<int> adFailedAction) {
    if (std::exchange(_isPending, true)) return;
    _giveRewardAction = std::move(giveRewardAction);
    _cancelRewardAction = std::move(cancelRewardAction);
    _rewardedFailedAction = std::move(adFailedAction);

    if (!IsReady()) {
        SendRewardFailed(RewardedRequestedEvent::RW_NO_LOADED_AD);
        return;
    }
    Show();
    LoadRewarded();
}

void MaxRevardedAdManager::GiveReward() {
    Guarded(_giveRewardAction);
    // Cleared only after the callback has run, so a callback that asks for another advert is still
    // turned away as pending.
    ResetActions();
}

void MaxRevardedAdManager::CancelReward() {
    Guarded(_cancelRewardAction);
    ResetActions();
}

void MaxRevardedAdManager::SendRewardFailed(int failCode) {
    Guarded([&] { _rewardedFailedAction(failCode); });
    ResetActions();
}

void MaxRevardedAdManager::ResetActions() {
    _giveRewardAction = nullptr;
    _cancelRewardAction = nullptr;
    _rewardedFailedAction = nullptr;
    _isPending = false;
}

void MaxRevardedAdManager::OnDisplayFailed() {
    SendRewardFailed(RewardedRequestedEvent::RW_FAILED_TO_DISPLAY);
    Log::Info("MaxRevardedAdManager: Ad Failed to Display");
}

void MaxRevardedAdManager::OnReceivedReward() {
    Log::Info("MaxRevardedAdManager: Rewarded ad received reward");
    GiveReward();
}

// A reward given before the closing has already emptied the callbacks, so none is left to report a
// cancellation.
void MaxRevardedAdManager::OnHidden() {
    Log::Info("MaxRevardedAdManager: Rewarded ad hidden");
    CancelReward();
}

} // namespace PellodorSDK
