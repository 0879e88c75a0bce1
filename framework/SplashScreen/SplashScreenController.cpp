#include "framework/SplashScreen/SplashScreenController.h"

#include "platform/Diagnostics/Log.h"
#include "platform/Scene/Scenes.h"
#include "platform/Time/Time.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Varnel::Common::inline SplashScreen {
namespace {

void LoadScene(std::string_view behaviourName, const std::string& path) {
    Log::Info("SplashScreenController: SceneLoadBehaviour is {}. Will load scene at {}.", behaviourName,
              path);
    Scenes::Load(path);
}

} // namespace

Routine SplashScreenController::SplashRoutine() {
    HandleLifetimeStage(SplashScreenLifetimeStage::BeforeFadeIn);
    logo->color.a = 0.0f;
    co_await FadeLogo(1.0f, Config().FadeInDuration, Config().FadeInEase);

    // Noted first, so that whatever the next stage does counts towards the wait. Even a stage that has used
    // it all up is followed by the fade-out only at the next frame.
    const double moveOnAt = Time::RealNow() + Config().WaitDuration;
    HandleLifetimeStage(SplashScreenLifetimeStage::AfterFadeIn);
    do {
        co_await NextFrame();
    } while (Time::RealNow() <= moveOnAt);

    HandleLifetimeStage(SplashScreenLifetimeStage::BeforeFadeOut);
    co_await FadeLogo(0.0f, Config().FadeOutDuration, Config().FadeOutEase);
    HandleLifetimeStage(SplashScreenLifetimeStage::AfterFadeOut);
    LoadNextScene();
}

Routine SplashScreenController::FadeLogo(float alpha, float duration, Ease ease) {
    const Tween fade = Tweens::Fade(*logo, alpha, duration).SetEase(ease);
    while (fade.IsActive()) co_await NextFrame();
}

void SplashScreenController::HandleLifetimeStage(SplashScreenLifetimeStage lifetimeStage) {
    EventBus<SplashScreenLifetimeEvent>::Emit(this, {lifetimeStage});
    for (const Template& recipe : Config().GetTemplatesToCreate(lifetimeStage)) Instantiate(recipe);
}

void SplashScreenController::LoadNextScene() {
    const SplashSceneLoadBehaviour behaviour = Config().SceneLoadBehaviour;
    switch (behaviour) {
        case SplashSceneLoadBehaviour::SceneWithBuildIndexOne:
            return LoadScene("SceneWithBuildIndexOne", Scenes::PathAt(1));
        case SplashSceneLoadBehaviour::CustomScene: return LoadScene("CustomScene", Config().SceneToLoad);
        case SplashSceneLoadBehaviour::Disabled:
            return Log::Info(
                "SplashScreenController: SceneLoadBehaviour is Disabled. Will not perform any scene load "
                "operations.");
    }
    throw VarnelCommonException::FromArgumentOutOfRange("SceneLoadBehaviour", static_cast<int>(behaviour));
}

} // namespace Korvale::Varnel::Common::inline SplashScreen
