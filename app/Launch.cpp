#include "app/Launch.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "app/Flags.h"
#include "app/FramePacer.h"
#include "content/Game.h"
#include "platform/Audio/DeviceVibrator.h"
#include "platform/Audio/Speaker.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Services/ServiceOptions.h"

namespace App {

using namespace Platform;

namespace {

int FrameRate(const Window& window) {
    const int target = Application::TargetFrameRate();
    return target > 0 ? target : window.RefreshRate();
}

int Play(const Flags& flags) {
    ServiceOptions::Current().remoteUrl = flags.remoteUrl;
    Engine engine(flags.engine);
    Window window({.title = "Glimmerlane", .icon = "pictures/AppIcon.svg", .size = flags.size});
    Renderer renderer;
    engine.Start(Content::GameStartup(flags.scene));

    const Speaker speaker;
    DeviceVibrator vibrator;
    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        const float delta = pacer.AwaitFrame(FrameRate(window));
        window.PollEvents();
        engine.Frame(delta);
        // The log has said why, and the player would be left on a screen that leads nowhere.
        if (SceneLoader::HasFailed()) return EXIT_FAILURE;
        vibrator.Update();
        if (window.IsMinimized()) continue;

        const PixelSize surface = window.SurfaceSize();
        renderer.Draw(surface.width, surface.height, Renderer::Pacing::Live);
        window.Present();
    }
    return EXIT_SUCCESS;
}

} // namespace

int Launch(int argc, char** argv, Flavour build) {
    try {
        const std::optional<Flags> flags = Flags::Parse(argc, argv, build);
        return flags ? Play(*flags) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fputs(fmt::format("glimmerlane: {}\n", error.what()).c_str(), stderr);
        return EXIT_FAILURE;
    }
}

} // namespace App
