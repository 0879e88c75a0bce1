#pragma once

#include "game/UI/Offers/RewardedAdMenu.h"

namespace Korvale::Game {

/// The hearts that a `RewardedAdMenu` gives, once in each level.
class HeartReward final : public Component, public RewardListener {
public:
    int amount = 0;
    /// Another object, which shows while the hearts are still to be had and an advert can be shown.
    Ref<SceneObject> invitation;
    Event<> onGranted;

    void OnReward(int rewardId) override;

private:
    void OnFrame() override;

    bool _isTaken = false;
};

} // namespace Korvale::Game
