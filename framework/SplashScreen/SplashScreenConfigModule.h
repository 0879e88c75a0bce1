#pragma once

#include <string>
#include <vector>

#include "framework/ModuleManagement/SingletonModule.h"
#include "framework/SplashScreen/SplashScreenLifetimeEvent.h"
#include "platform/Scene/Template.h"
#include "platform/Tween/Ease.h"

namespace Korvale::Varnel::Common::inline SplashScreen {

enum class SplashSceneLoadBehaviour { Disabled, SceneWithBuildIndexOne, CustomScene };

/// The splash screen's timing, the objects of its stages and the scene that follows it.
class SplashScreenConfigModule final : public SingletonModule<SplashScreenConfigModule> {
public:
    float FadeInDuration = 0.5f;
    /// Real seconds; the fades run on scaled time.
    float WaitDuration = 2.0f;
    float FadeOutDuration = 0.5f;
    Ease FadeInEase = Ease::Linear;
    Ease FadeOutEase = Ease::Linear;
    std::vector<Template> TemplatesToCreateBeforeFadeIn;
    std::vector<Template> TemplatesToCreateAfterFadeIn;
    std::vector<Template> TemplatesToCreateBeforeFadeOut;
    std::vector<Template> TemplatesToCreateAfterFadeOut;
    SplashSceneLoadBehaviour SceneLoadBehaviour = SplashSceneLoadBehaviour::SceneWithBuildIndexOne;
    /// The path for `CustomScene`.
    std::string SceneToLoad;

    void Read(const DataNode& node) override;

    const std::vector<Template>& GetTemplatesToCreate(SplashScreenLifetimeStage lifetimeStage) const;
};

} // namespace Korvale::Varnel::Common::inline SplashScreen
