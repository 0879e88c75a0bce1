#pragma once

#include "game/Gameplay/Managers/SkipItManager.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// Swaps an advert button's play sign for a ticket while the player holds one.
class RewardedSkipItIconChanger final : public Component {
public:
    Ref<SceneObject> rewardedImage;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SkipItManager> _skipItManager;
    Ref<SceneObject> _skipItImage;
};

} // namespace Korvale::Game
