/*
 * Builds the loading screen on a canvas of its own and gives the bar's fill to the
 * GameInitializeLoader that drives it.
 */
#include "content/Scenes/LoadingScreen.h"

#include "content/Kit/Kit.h"
#include "content/Scenes/Logo.h"
#include "game/UI/GameInitializeLoader.h"
#include "game/UI/UVRectAnimator.h"

namespace Content {

using namespace Kit;

void AddLoadingScreen(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "LoadingScreen", Order::kLoading);
    // The page must have a child named "Pattern", because the animator goes on it and not on the
    // page.
    AddPage(canvas, kNight).Object().Child("Pattern").Add<UVRectAnimator>();
    FadeIn(AddLogo(canvas), 0.3f);

    const BarParts bar = AddBar(canvas, "LoadingBar", Bottom({380, 40}, {0, 150}), kGold);
    bar.fill.fillAmount = 0.05f;
    AddLabel(canvas, "Loading...", Bottom({300, 36}, {0, 198}));

    auto& loader = canvas.Add<GameInitializeLoader>();
    loader.image = bar.fill;
    loader.loadingTimeAfterLevelLoadComplete = 0.6f;
    loader.waitAfterLoadFinished = 1.0f;
}

} // namespace Content
