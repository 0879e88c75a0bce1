#pragma once

#include "framework/EventBus/Subscriptions.h"
#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Tween/Ease.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// The loading bar that covers start-up and the first level's load.
class GameInitializeLoader final : public Component {
public:
    /// Seconds to fill while no level has loaded, and then for what is left.
    float fakeLoadingTime = 5.0f;
    float loadingTimeAfterLevelLoadComplete = 0.0f;
    float waitAfterLoadFinished = 1.0f;
    Ref<Image> image;
    Ease fakeLoadingEase = Ease::Linear;
    Ease afterLevelLoadCompleteEase = Ease::Linear;

    /// Once true, for the rest of the process.
    static bool IsLoadBarCompleted() { return isLoadBarCompleted; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    void OnLevelLoaded();
    void Fill(float duration);
    void DisableThisCanvas();

    static inline bool isLoadBarCompleted = false;

    Tween _fillTween;
    Subscriptions _subscriptions;
};

} // namespace Korvale::Game
