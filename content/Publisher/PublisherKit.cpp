/*
 * Puts together the part of the program that talks to the publisher's services. It first installs
 * a mediation that shows the house adverts, then builds one object, PublisherKit, with a child for
 * each service or group of services. The order of the calls matters, since some components look
 * for others as soon as they are created. The links between the advert components are set here by
 * assigning references.
 */
#include "content/Publisher/PublisherKit.h"

#include "content/Publisher/HouseAdverts.h"
#include "platform/Data/Assets.h"
#include "publisher/AdScenarioHandler.h"
#include "publisher/Amplitude/AmplitudeIntegration.h"
#include "publisher/AppsFlyer/AppsFlyerIntegration.h"
#include "publisher/BannerStarter.h"
#include "publisher/Facebook/FacebookIntegration.h"
#include "publisher/Firebase/Analytics/FirebaseAnalyticsIntegration.h"
#include "publisher/Firebase/Crashlytics/FirebaseCrashlyticsIntegration.h"
#include "publisher/Firebase/FirebaseIntegration.h"
#include "publisher/Firebase/Messaging/FirebaseMessagingIntegration.h"
#include "publisher/Firebase/RemoteConfig/FirebaseRemoteConfigIntegration.h"
#include "publisher/IARIntegration.h"
#include "publisher/PellodorSDK.h"

namespace Content {
namespace {

using namespace Platform;

void AddAdverts(SceneObject& kit) {
    // First, because the banner starter needs its managers as soon as it is created.
    auto& mediation = kit.AddChild("Mediation").Add<PellodorSDK::MaxIntegration>();
    // The SDK and the advert policy are given the same MaxIntegration, so both work on one set of
    // adverts.
    kit.Add<PellodorSDK::PellodorSDK>().maxIntegration = mediation;
    kit.AddChild("AdPolicy").Add<PellodorSDK::AdScenarioHandler>().maxIntegration = mediation;
    kit.AddChild("BannerStarter").Add<PellodorSDK::BannerStarter>();
}

void AddPlatformServices(SceneObject& kit) {
    SceneObject& services = kit.AddChild("PlatformServices");
    auto& check = services.Add<PellodorSDK::FirebaseIntegration>();
    // Makes a child for one listener and enters it in the check's list, so the list keeps the
    // order of the calls below. emplace_back returns the new entry, which is how the child can be
    // recorded and handed back in one step.
    const auto addListener = [&](std::string name) -> SceneObject& {
        return *check.listenerGOs.emplace_back(services.AddChild(std::move(name)));
    };

    // Crash reporting comes first, so that it hears of a failure in the others' start.
    addListener("CrashReporting").Add<PellodorSDK::FirebaseCrashlyticsIntegration>();
    addListener("PlatformAnalytics").Add<PellodorSDK::FirebaseAnalyticsIntegration>();
    addListener("RemoteConfig")
        .Add<PellodorSDK::FirebaseRemoteConfigIntegration>()
        .remoteConfigParameterNames =
        Assets::Json("tables/RemoteParameterNames").As<std::vector<std::string>>();
    addListener("PushMessaging").Add<PellodorSDK::FirebaseMessagingIntegration>();
}

} // namespace

SceneObject& AddPublisherKit(SceneObject& scene) {
    // Done before any component of the kit exists, so that one which asks for adverts as it is
    // created finds the mediation in place.
    Mediation::Install(std::make_unique<HouseMediation>(HouseAdvertViews()));

    SceneObject& kit = scene.AddChild("PublisherKit");
    AddAdverts(kit);
    AddPlatformServices(kit);
    kit.AddChild("ProductAnalytics").Add<PellodorSDK::AmplitudeIntegration>();
    kit.AddChild("Attribution").Add<PellodorSDK::AppsFlyerIntegration>();
    kit.AddChild("SocialNetwork").Add<PellodorSDK::FacebookIntegration>();
    kit.AddChild("StoreReview").Add<PellodorSDK::IARIntegration>();
    return kit;
}

} // namespace Content
