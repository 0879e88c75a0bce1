#include "content/Scenes/LoadingScreen.h"

#include "content/Kit/Kit.h"
#include "game/UI/GameInitializeLoader.h"
#include "game/UI/UVRectAnimator.h"

namespace Content {

using namespace Kit;

void AddLoadingScreen(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "LoadingScreen", Order::kLoading);
    AddPage(canvas).Object().Child("Pattern").Add<UVRectAnimator>();

    SceneObject& emblem = AddElement(canvas, "Emblem", Center({220, 220}, {0, 130}));
    AddRays(emblem, Center({560, 560}), kGold.WithAlpha(0.45f));
    Bob(AddIcon(emblem, Icons::kWand, Fill()).Object());
    AddSparkles(emblem, Fill(-40));
    AddLabel(canvas, "Glimmerlane", Center({480, 90}, {0, -50}), 72.0f, kGold);

    const BarParts bar = AddBar(canvas, "LoadingBar", Bottom({380, 40}, {0, 190}), kGold);
    bar.fill.fillAmount = 0.05f;
    AddLabel(canvas, "Loading...", Bottom({300, 36}, {0, 238}));

    auto& loader = canvas.Add<GameInitializeLoader>();
    loader.image = bar.fill;
    loader.loadingTimeAfterLevelLoadComplete = 0.6f;
    loader.waitAfterLoadFinished = 1.0f;
}

} // namespace Content
