#include "content/Scenes/SplashScene.h"

#include "content/Kit/Kit.h"
#include "framework/SplashScreen/SplashScreenController.h"
#include "platform/Rendering/ArtPreloader.h"

namespace Content {

using namespace Kit;
using Korvale::Varnel::Common::SplashScreenController;

void BuildSplashScene(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Splash");
    AddPage(canvas, kNight);

    SceneObject& logo = AddElement(canvas, "Logo");
    const Vector2 emblemCenter(0.0f, 100.0f);
    AddGlow(logo, Center({760, 760}, emblemCenter), kViolet.WithAlpha(0.7f));
    AddRays(logo, Center({640, 640}, emblemCenter), kGold.WithAlpha(0.3f));
    Bob(AddIcon(logo, Sprite("splash/Emblem"), Center({400, 400}, emblemCenter)).Object(), 5.0f);
    AddLabel(logo, "Glimmer<#FFC732>lane</color>", Center({480, 100}, {0, -160}), 72.0f);
    AddSparkles(logo, Center({460, 520}, {0, 60}), kCream);

    auto& opacity = logo.Add<PanelGroup>();
    opacity.color.a = 0.0f;
    canvas.Add<SplashScreenController>().logo = opacity;
    canvas.Add<ArtPreloader>();
}

} // namespace Content
