/*
 * Fills the loading bar in two stages: over fakeLoadingTime from creation, then from wherever it
 * stands once a level has loaded. After a further wait the canvas is hidden and completion is
 * reported by event and flag.
 */
#include "game/UI/GameInitializeLoader.h"

#include "framework/EventBus/EventBus.h"
#include "framework/LevelManagement/Events/LevelEvents.h"
#include "game/Events/RunEvents.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Scenes.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Game {

void GameInitializeLoader::OnCreated() {
    // The bar has to survive the scene change to receive the completed load.
    Scenes::KeepAcrossLoads(Object());
    Fill(fakeLoadingTime);
}

void GameInitializeLoader::OnEnabled() {
    _subscriptions.Add<LevelLoadCompletedEvent>(this, &GameInitializeLoader::OnLevelLoaded);
}

void GameInitializeLoader::OnLevelLoaded() {
    Fill(loadingTimeAfterLevelLoadComplete);
    // Attached to the tween that Fill has just made, so the end of the first stage does not hide
    // the canvas.
    _fillTween.OnComplete(*this,
                          [this] { CallAfter(waitAfterLoadFinished, [this] { DisableThisCanvas(); }); });
}

void GameInitializeLoader::Fill(float duration) {
    // Two tweens would fight over fillAmount. The new one starts at the current share, so a bar at
    // 0.6 goes on from there.
    _fillTween.Kill();
    const auto show = [this](float share) { image->fillAmount = share; };
    _fillTween = Tweens::Value(*this, image->fillAmount, 1.0f, duration, show).SetEase(Ease::Linear);
}

void GameInitializeLoader::DisableThisCanvas() {
    Object().SetActive(false);
    EventBus<LoadBarCompletedEvent>::Emit(this, {});
    isLoadBarCompleted = true;
}

} // namespace Korvale::Game
