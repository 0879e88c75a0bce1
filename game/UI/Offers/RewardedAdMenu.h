#pragma once

#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Whatever a `RewardedAdMenu` gives.
class RewardListener {
public:
    virtual ~RewardListener() = default;
    virtual void OnReward(int rewardId) = 0;
};

/// An offer of any reward, which shows an interstitial when it is declined.
class RewardedAdMenu final : public Component {
public:
    int rewardId = 0;
    /// Carries a `RewardListener`.
    Ref<SceneObject> rewardListenerGO;
    Event<> OnRewardedAdClosed;

    void OnRewardedAdButtonClicked();
    void OnNoThanksButton();

private:
    void OnFirstFrame() override;

    void OnRewardedAdWatched();
    void OnRewardedAdCanceled() { OnRewardedAdClosed(); }

    Callback<int> rewardListener;
};

} // namespace Korvale::Game
