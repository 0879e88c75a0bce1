/*
 * Builds the splash canvas, whose controller is given the logo's panel group to work on.
 */
#include "content/Scenes/SplashScene.h"

#include "content/Kit/Kit.h"
#include "content/Scenes/Logo.h"
#include "framework/SplashScreen/SplashScreenController.h"
#include "platform/Rendering/ArtPreloader.h"

namespace Content {

using namespace Kit;
using Korvale::Varnel::Common::SplashScreenController;

void BuildSplashScene(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Splash");
    AddPage(canvas, kNight);

    auto& opacity = AddLogo(canvas).Add<PanelGroup>();
    // Clear from the start, so that the logo does not flash up before the controller takes over.
    opacity.color.a = 0.0f;
    canvas.Add<SplashScreenController>().logo = opacity;
    canvas.Add<ArtPreloader>();
}

} // namespace Content
