/*
 * Builds the setting shared by the publisher tests: a fixed clock, a reachable network and a
 * parameter table, beside which `Start` loads the kit. `Run` settles the workers before each step
 * so that results do not depend on their speed.
 */
#include "tests/publisher/KitTest.h"

#include "content/Publisher/PublisherKit.h"
#include "platform/Time/WallClock.h"

namespace Testing {

KitTest::KitTest() {
    _busConfig.Bootstrap();
    Application::OverrideNetworkReachable(true);
    WallClock::SetSource([this] { return ParseDate(utcNow, "yyyy-MM-dd HH:mm").value(); });
    Spawn([](SceneObject& object) {
        auto& parameters = object.Add<GameParameterTable>().parameters;
        for (const char* name : {"int_ad_enabled", "rw_ad_enabled", "banner_ad_enabled", "bannerWillShow"}) {
            parameters.push_back({.name = name, .defaultValueString = "1"});
        }
        parameters.push_back({.name = "interstitialCooldown", .parameterType = GameParameterType::Decimal});
        parameters.push_back({.name = "playerStats", .parameterType = GameParameterType::String});
    });
}

KitTest::~KitTest() {
    engine.reset();
    // The clock source captures `this`, so it is taken away here, after the engine that uses it
    // has gone.
    WallClock::SetSource({});
}

void KitTest::Start(float seconds) {
    LoadScene([](SceneObject& scene) { Content::AddPublisherKit(scene); });
    Run(seconds);
}

void KitTest::Run(float seconds) {
    // Zero seconds round to no frames, so `Start(0.0f)` only loads the scene.
    for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
        Workers::Settle();
        Frames();
    }
}

json KitTest::Sent(const std::string& file, const std::string& event) const {
    json parameters = json::array();
    for (const json& record : ReadEvents(folder.Path(), file, event))
        parameters.push_back(record["parameters"]);
    return parameters;
}

} // namespace Testing
