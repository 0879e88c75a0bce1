#pragma once

#include "framework/SplashScreen/SplashScreenConfigModule.h"
#include "platform/UI/PanelGroup.h"

namespace Korvale::Varnel::Common::inline SplashScreen {

/// Fades the logo in, holds it, fades it out and asks for the next scene.
class SplashScreenController final : public Component {
public:
    Ref<PanelGroup> logo;

private:
    static const SplashScreenConfigModule& Config() { return SplashScreenConfigModule::Instance(); }

    void OnFirstFrame() override { StartRoutine(SplashRoutine()); }

    Routine SplashRoutine();
    Routine FadeLogo(float alpha, float duration, Ease ease);
    void HandleLifetimeStage(SplashScreenLifetimeStage lifetimeStage);
    static void LoadNextScene();
};

} // namespace Korvale::Varnel::Common::inline SplashScreen
