#include "framework/SplashScreen/SplashScreenConfigModule.h"

#include "framework/Basic/DataReferences.h"

namespace Korvale::Varnel::Common::inline SplashScreen {
namespace {

constexpr float kLongestDuration = 60.0f;

void ReadDuration(const DataNode& node, std::string_view key, float& seconds) {
    if (const auto field = node.Find(key)) seconds = field->InRange(0.0f, kLongestDuration);
}

void ReadTemplates(const DataNode& node, std::string_view key, std::vector<Template>& templates) {
    const auto names = node.Find(key);
    if (!names) return;
    for (const DataNode& name : names->Items()) templates.push_back(DataReferences::ReadTemplate(name));
}

} // namespace

void SplashScreenConfigModule::Read(const DataNode& node) {
    node.AllowOnly({"type", "FadeInDuration", "WaitDuration", "FadeOutDuration", "FadeInEase", "FadeOutEase",
                    "TemplatesToCreateBeforeFadeIn", "TemplatesToCreateAfterFadeIn",
                    "TemplatesToCreateBeforeFadeOut", "TemplatesToCreateAfterFadeOut", "SceneLoadBehaviour",
                    "SceneToLoad"});
    ReadDuration(node, "FadeInDuration", FadeInDuration);
    ReadDuration(node, "WaitDuration", WaitDuration);
    ReadDuration(node, "FadeOutDuration", FadeOutDuration);
    if (const auto ease = node.Find("FadeInEase")) FadeInEase = ReadEase(*ease);
    if (const auto ease = node.Find("FadeOutEase")) FadeOutEase = ReadEase(*ease);
    ReadTemplates(node, "TemplatesToCreateBeforeFadeIn", TemplatesToCreateBeforeFadeIn);
    ReadTemplates(node, "TemplatesToCreateAfterFadeIn", TemplatesToCreateAfterFadeIn);
    ReadTemplates(node, "TemplatesToCreateBeforeFadeOut", TemplatesToCreateBeforeFadeOut);
    ReadTemplates(node, "TemplatesToCreateAfterFadeOut", TemplatesToCreateAfterFadeOut);

    using enum SplashSceneLoadBehaviour;
    if (const auto behaviour = node.Find("SceneLoadBehaviour")) {
        SceneLoadBehaviour = behaviour->OneOf<SplashSceneLoadBehaviour>(
            "behaviour", {{"Disabled", Disabled},
                          {"SceneWithBuildIndexOne", SceneWithBuildIndexOne},
                          {"CustomScene", CustomScene}});
    }
    if (SceneLoadBehaviour == CustomScene) SceneToLoad = DataReferences::ReadScenePath(node["SceneToLoad"]);
}

const std::vector<Template>& SplashScreenConfigModule::GetTemplatesToCreate(
    SplashScreenLifetimeStage lifetimeStage) const {
    switch (lifetimeStage) {
        case SplashScreenLifetimeStage::BeforeFadeIn: return TemplatesToCreateBeforeFadeIn;
        case SplashScreenLifetimeStage::AfterFadeIn: return TemplatesToCreateAfterFadeIn;
        case SplashScreenLifetimeStage::BeforeFadeOut: return TemplatesToCreateBeforeFadeOut;
        case SplashScreenLifetimeStage::AfterFadeOut: return TemplatesToCreateAfterFadeOut;
    }
    throw VarnelCommonException::FromArgumentOutOfRange("lifetimeStage", static_cast<int>(lifetimeStage));
}

} // namespace Korvale::Varnel::Common::inline SplashScreen
